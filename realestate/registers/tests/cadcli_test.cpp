// test-label: db
// "Cadastros > Clientes Imobiliária": the real-estate customer with his
// contracts, reached from the main menu and from the receivables register,
// and its "Contrato" menu opening the contract forms on him.  The contract
// forms stand here as small forms of the test registered under their class
// names: they keep what they were given, and in what order; a sale is
// drawn through the program's own sale contract form.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "finance/payables/cadpag.h"
#include "finance/payables/registro_contas_pagar.h"
#include "finance/receivables/cadrec.h"
#include "finance/receivables/registro.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "realestate/common/linhas_painel.h"
#include "realestate/contracts/movnovcon.h"
#include "realestate/registers/cadcli.h"
#include "shell/catalogo_permissoes.h"
#include "realestate/registers/tests/banco_imoveis.h"
#include "shell/menu_modulos.h"
#include "testsupport/formulario_na_area.h"
#include "testsupport/menu_teste.h"

namespace {

const QStringList kMenuCadCli = {"Cadastros", "Clientes Imobiliária"};

QLineEdit* NovoEdit(QWidget* dono, const char* nome) {
  auto* e = new QLineEdit(dono);
  e->setObjectName(QString::fromLatin1(nome));
  return e;
}

class VendaFalsa : public TForm {
  Q_OBJECT
  Q_PROPERTY(QString codcli MEMBER codcli)
  Q_PROPERTY(int codImo MEMBER codImo)
  Q_PROPERTY(bool TemPro MEMBER TemPro)
  Q_PROPERTY(bool vGerCon MEMBER vGerCon)
  Q_PROPERTY(int CodCliProprietario MEMBER CodCliProprietario)
public:
  explicit VendaFalsa(QWidget* dono = nullptr) : TForm(dono), ePorImo(NovoEdit(this, "ePorImo")) {
    setObjectName(QStringLiteral("tMovNovCon"));
  }
  QString codcli;
  int codImo = -1;
  bool TemPro = true;
  bool vGerCon = false;
  int CodCliProprietario = 0;
  QLineEdit* ePorImo;
};

// The property code typed: what the form had been given by then.
class LocacaoFalsa : public TForm {
  Q_OBJECT
  Q_PROPERTY(int CodCliSel MEMBER CodCliSel)
  Q_PROPERTY(bool InsCon MEMBER InsCon)
  Q_PROPERTY(bool vVisCon MEMBER vVisCon)
public:
  explicit LocacaoFalsa(QWidget* dono = nullptr) : TForm(dono), eCodDesImo(NovoEdit(this, "eCodDesImo")) {
    setObjectName(QStringLiteral("tMovNovConLoc"));
    connect(eCodDesImo, &QLineEdit::textChanged, this, [this](const QString& t) {
      aoDigitar = QStringLiteral("%1|%2|%3").arg(t).arg(CodCliSel).arg(vVisCon);
    });
  }
  int CodCliSel = 0;
  bool InsCon = false, vVisCon = false;
  QLineEdit* eCodDesImo;
  QString aoDigitar;
};

class DistratoFalso : public TForm {
  Q_OBJECT
  Q_PROPERTY(QString CodCli MEMBER CodCli)
  Q_PROPERTY(QString CgcCli MEMBER CgcCli)
  Q_PROPERTY(QString fan MEMBER fan)
  Q_PROPERTY(QString CodCon MEMBER CodCon)
  Q_PROPERTY(int vTipCon MEMBER vTipCon)
public:
  explicit DistratoFalso(QWidget* dono = nullptr) : TForm(dono) {
    setObjectName(QStringLiteral("tMovNovDis"));
    for (const char* nome : {"eCodDesImo", "eData", "eQua", "eCodBai", "eDatDis"}) edits.push_back(NovoEdit(this, nome));
    connect(edits[0], &QLineEdit::textChanged, this, [this] { contratoAoDigitar = CodCon; });
  }
  QString CodCli, CgcCli, fan, CodCon, contratoAoDigitar;
  int vTipCon = -1;
  std::vector<QLineEdit*> edits;
  QString Digitado() const {
    QStringList t;
    for (QLineEdit* e : edits) t << e->text();
    return t.join(u'|');
  }
};

class MovimentoFalso : public TForm {
  Q_OBJECT
  Q_PROPERTY(QString TipPesq MEMBER TipPesq)
public:
  explicit MovimentoFalso(QWidget* dono = nullptr) : TForm(dono), eCod(NovoEdit(this, "eCod")) {
    setObjectName(QStringLiteral("TmovRecPag"));
  }
  QString TipPesq;
  QLineEdit* eCod;
};

// Customer 2 "Beto" (CPF 123.456.789-09) takes part in: 10 a sale of
// property 1 (30 % the firm's), 11 a rental of property 2 blocked for
// default, 12 a rescission, 13 a sale of property 3 whose rights a later
// contract 14, Ana's, ceded.  Customer 3 "Caio" has none.  The clerk may
// open the customer register.
class CadCliTeste : public BancoImoveis {
protected:
  void SetUp() override {
    BancoImoveis::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulario<VendaFalsa>(QStringLiteral("tMovNovCon"));
    RegistrarFormulario<LocacaoFalsa>(QStringLiteral("tMovNovConLoc"));
    RegistrarFormulario<DistratoFalso>(QStringLiteral("tMovNovDis"));
    RegistrarFormulario<MovimentoFalso>(QStringLiteral("TmovRecPag"));
    Preparar("update cliente set cgc = '123.456.789-09', raz = 'Roberto Lima' where cod = 2;"
             "insert into cliente (cod, fan) values (3, 'Caio');"
             "update imovel set porcom = 30, dat = '15', qua = 'B', codlot = 7 where cod = 1;"
             "insert into imovel (cod, desimo, tipadm, valimo) values (3, 'Lote 3', 0, 50000);"
             "insert into contrato (cod, numcon, tipcon, codimo, ativo, blo, desblo) values "
             "(10, 10, 1, 1, 1, 0, null), (11, 11, 4, 2, 1, 1, 'Inadimplência'), (12, 12, 2, 2, 0, 0, null),"
             "(13, 13, 1, 3, 1, 0, null), (14, 14, 5, 3, 1, 0, null);"
             "insert into concli (codcon, codcli, pordir, ativo) values "
             "(10, 2, 100, 1), (11, 2, 100, 1), (12, 2, 100, 1), (13, 2, 100, 1), (14, 1, 100, 1)");
    MudarDireito(QStringLiteral("CadCli"), 1);
  }
  void TearDown() override {
    for (const char* classe : {"tMovNovCon", "tMovNovConLoc", "tMovNovDis", "TmovRecPag"})
      DesregistrarFormulario(QString::fromLatin1(classe));
    RegistrarFormulariosImobiliaria();
    BancoImoveis::TearDown();
  }

  // The form opened from the main menu, customer cod typed into its code.
  void NoCliente(int cod, const std::function<void(tcadCli&)>& acao) {
    AbrirPeloMenuPrincipal(kMenuCadCli, [&](QMdiArea& area) {
      tcadCli* f = FormularioNaArea<tcadCli>(area);
      ASSERT_NE(f, nullptr);
      Digitar(*f, QString::number(cod));
      ASSERT_EQ(f->p->FieldByName("cod")->AsInteger(), cod);
      acao(*f);
    });
  }
  // Typed as a person types it, ended with Enter.
  static void Digitar(tcadCli& f, const QString& codigo) {
    f.eCodCli->setFocus();
    f.eCodCli->selectAll();
    QTest::keyClicks(f.eCodCli, codigo);
    QTest::keyClick(f.eCodCli, Qt::Key_Return);
  }
  static void Selecionar(tcadCli& f, int contrato) { ASSERT_TRUE(f.qCliImo->Locate(QStringLiteral("cod"), contrato)); }
  // The grid as a person reads it: "contract|kind|property|description|active|blocked|reason" per row.
  static QStringList Contratos(tcadCli& f) {
    QStringList linhas;
    const QAbstractItemModel* m = f.gCliImo->model();
    for (int r = 0; r < m->rowCount(); ++r) {
      QStringList celulas;
      for (int c = 0; c < m->columnCount(); ++c)
        if (!f.gCliImo->isColumnHidden(c)) celulas << m->index(r, c).data().toString();
      linhas << celulas.join(u'|');
    }
    return linhas;
  }
};

// The row follows the module: with it on (the dictionary declares the
// contracts) it shows; on a fresh installation (module off, dictionary
// merged without it) it is hidden.
TEST_F(CadCliTeste, LinhaDoMenuSegueOModulo) {
  const auto visivel = [] {
    QMainWindow janela;
    CriarMenuPrincipal(janela);
    AplicarModulosMenu(janela);
    QAction* a = AcaoDoMenu(janela, kMenuCadCli);
    return a && a->isVisible();
  };
  EXPECT_TRUE(visivel());
  (*modulos)->Imobiliaria = false;
  QFile(pasta->Arquivo(QStringLiteral("ini/Atualizar.txt"))).open(QIODevice::WriteOnly);
  const auto nada = [](const QString&) {};
  IncorporarPartesDicionario(nada, nada);
  EXPECT_FALSE(visivel());
}

// The contract options a fresh real-estate installation seeds: each denied
// until granted per user; none without the module.
TEST_F(CadCliTeste, DireitosDosContratosNoCatalogo) {
  const auto opcoes = [] {
    QStringList achadas;
    for (const QString& linha : LinhasPermissao()) {
      const ChavePermissao c = LerLinhaPermissao(linha);
      if (c.chave.startsWith(QLatin1String("MovNovCon.")) || c.chave.startsWith(QLatin1String("MovReaPar.")) ||
          c.chave == QLatin1String("CadCli.InsDis"))
        achadas << c.chave + u'=' + c.padrao;
    }
    return achadas.join(u',');
  };
  EXPECT_EQ(opcoes(), QStringLiteral("MovNovCon.InsCon=0,MovNovCon.InsNumCon=0,MovNovCon.AltValVisImo=0,"
                                     "MovReaPar.ReaMen=0,CadCli.InsDis=0"));
  (*modulos)->Imobiliaria = false;
  EXPECT_EQ(opcoes(), QString());
}

// The customer register's right decides who opens it.
TEST_F(CadCliTeste, SemDireitoAoCadastroNaoAbre) {
  MudarDireito(QStringLiteral("CadCli"), 0);
  dialogos.EsperarMensagem(QStringLiteral("Você não tem permissão"), 1);
  AbrirPeloMenuPrincipal(kMenuCadCli, [](QMdiArea& area) { EXPECT_TRUE(area.subWindowList().isEmpty()); });
}

// A typed code shows that customer read only, with his contracts; an
// unknown code says so and keeps the customer shown.
TEST_F(CadCliTeste, CodigoDigitadoMostraOClienteESeusContratos) {
  NoCliente(2, [&](tcadCli& f) {
    EXPECT_EQ(f.eRaz->text(), QStringLiteral("Roberto Lima"));
    EXPECT_EQ(f.eFan->text(), QStringLiteral("Beto"));
    EXPECT_EQ(f.eCgc->text(), QStringLiteral("123.456.789-09"));
    EXPECT_TRUE(f.eRaz->isReadOnly() && f.eFan->isReadOnly() && f.eCgc->isReadOnly());
    QStringList titulos;
    for (int c = 0; c < f.gCliImo->model()->columnCount(); ++c)
      if (!f.gCliImo->isColumnHidden(c)) titulos << f.gCliImo->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulos.join(u'|'),
              QStringLiteral("Contrato|Tipo|Imóvel|Descrição do Imóvel|Ativo|Bloqueado|Motivo do Bloqueio"));
    EXPECT_EQ(Contratos(f), (QStringList{"10|Venda|1|Casa da Praia|Sim|Não|",
                                          "11|Locação|2|Terreno Centro|Sim|Sim|Inadimplência",
                                          "12|Distrato|2|Terreno Centro|Não|Não|",
                                          "13|Venda - Com Cessão|3|Lote 3|Sim|Não|"}));
    dialogos.EsperarMensagem(QStringLiteral("Não existe cliente com o código 99"), 1);
    Digitar(f, QStringLiteral("99"));
    EXPECT_EQ(f.p->FieldByName("cod")->AsInteger(), 2);
    EXPECT_EQ(f.eCodCli->text(), QStringLiteral("2"));
    Digitar(f, QStringLiteral("1"));
    EXPECT_EQ(f.eFan->text(), QStringLiteral("Ana"));
    EXPECT_EQ(Contratos(f), QStringList{"14|Cessão Direito|3|Lote 3|Sim|Não|"});
    EXPECT_TRUE(f.Reciso1->isEnabled());
    Digitar(f, QStringLiteral("3"));
    EXPECT_EQ(f.eFan->text(), QStringLiteral("Caio"));
    EXPECT_TRUE(Contratos(f).isEmpty());
    EXPECT_FALSE(f.Reciso1->isEnabled());   // no contract to rescind
    EXPECT_FALSE(f.Reestruturar2->isEnabled());
    EXPECT_TRUE(f.Novo2->isEnabled());
    // What is shown is not typed over: the general register edits it.
    QTest::keyClicks(f.eFan, QStringLiteral("X"));
    EXPECT_EQ(f.eFan->text(), QStringLiteral("Caio"));
    EXPECT_EQ(f.p->State(), TDataSetState::dsBrowse);
  });
}

// Each item shows only while its form is in the program.
TEST_F(CadCliTeste, ItensSoComSeusFormularios) {
  const auto itens = [&] {
    QString visiveis;
    NoCliente(2, [&](tcadCli& f) {
      for (QAction* a : {f.Novo2, f.Novo4, f.Reestruturar2, f.Reciso1, f.MovimentoFinanceiro1})
        visiveis += a->isVisible() ? u'1' : u'0';
      visiveis += f.Contrato1->menuAction()->isVisible() ? QStringLiteral("|menu") : QStringLiteral("|sem menu");
    });
    return visiveis;
  };
  EXPECT_EQ(itens(), QStringLiteral("11111|menu"));
  DesregistrarFormulario(QStringLiteral("tMovNovConLoc"));
  DesregistrarFormulario(QStringLiteral("TmovRecPag"));
  EXPECT_EQ(itens(), QStringLiteral("10010|menu"));
  DesregistrarFormulario(QStringLiteral("tMovNovCon"));
  DesregistrarFormulario(QStringLiteral("tMovNovDis"));
  EXPECT_EQ(itens(), QStringLiteral("00000|sem menu"));
}

// "Venda > Novo": the right, then the customer's block read as it is now;
// the form gets the customer, no property, the selected contract's
// property percentage.
TEST_F(CadCliTeste, NovaVenda) {
  struct Caso {
    const char* nome;
    int direito;
    int bloqueado;
    const char* recusa;   // nullptr: the form opens
  };
  const Caso casos[] = {
      {"sem o direito", 0, 0, "Não pode criar Contrato"},
      {"cliente bloqueado", 1, 1, "Cliente Bloqueado para novos Contratos"},
      {"liberado", 1, 0, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    MudarDireito(QStringLiteral("MovNovCon.InsCon"), c.direito);
    NoCliente(2, [&](tcadCli& f) {
      Selecionar(f, 10);
      // Blocked by another workstation after the customer was shown.
      Preparar(QStringLiteral("update cliente set bloparnovcon = %1 where cod = 2").arg(c.bloqueado));
      QString recebido;
      if (c.recusa) {
        dialogos.EsperarMensagem(QString::fromUtf8(c.recusa), 1);
      } else {
        dialogos.EsperarModal(QStringLiteral("tMovNovCon"), [&](QWidget& w) {
          auto& n = static_cast<VendaFalsa&>(w);
          recebido = QStringLiteral("%1|%2|%3|%4").arg(n.codcli).arg(n.codImo).arg(n.TemPro).arg(n.ePorImo->text());
          return int(mrCancel);
        });
      }
      f.Novo2->trigger();
      EXPECT_EQ(dialogos.Pendentes(), 0u);
      EXPECT_EQ(recebido, c.recusa ? QString() : QStringLiteral("2|0|0|30"));
      EXPECT_EQ(Contratos(f).size(), 4);
    });
  }
}

// The program's own sale contract form, drawn as a clerk draws it: the
// property chosen and confirmed (its cash value one entry due today), the
// category and cost centre typed, "&Confirmar" answered Sim.
class CadCliVendaTeste : public CadCliTeste {
protected:
  void SetUp() override {
    CadCliTeste::SetUp();
    if (HasFatalFailure()) return;
    DesregistrarFormulario(QStringLiteral("tMovNovCon"));
    RegistrarFormulariosImobiliaria();
    MudarDireito(QStringLiteral("MovNovCon.InsCon"), 1);
    Preparar("insert into imovel (cod, desimo, tipadm, valimo, porcom) values (4, 'Lote 4', 0, 60000, 0), "
             "(5, 'Sala 5', 0, 200000, 30);"
             "insert into cliimo (codimo, codcli, pordir) values (5, 1, 100);"
             "insert into categori (cod, cat) values (7, 'Vendas de Imóveis');"
             "insert into cencus (cod, cencus) values (8, 'Imobiliária')");
    // The program's start gives the new category its key, granted to every user.
    SemearCatalogoPermissoes(LinhasPermissao());
    LiberarConsultasPermissao();
  }

  // "Venda > Novo" on the customer shown, the property chosen: the fields
  // the form was given ("code|name|share|% property|property"); gravou
  // tells whether it wrote.
  QString VenderPeloFormulario(tcadCli& f, int imovel, bool* gravou) {
    QString visto;
    dialogos.EsperarModal(QStringLiteral("tMovNovCon"), [&](QWidget& w) {
      auto& n = static_cast<tMovNovCon&>(w);
      QStringList campos;
      for (const char* nome : {"eCodCli_1", "eCli_1", "ePorCli_1", "ePorImo", "eCodDesImo"})
        if (auto* e = w.findChild<QLineEdit*>(QString::fromLatin1(nome))) campos << e->text();
      visto = campos.join(u'|');
      n.eCodDesImo->setText(QString::number(imovel));
      EXPECT_TRUE(n.bCon->isEnabled()) << n.lSit->text().toStdString();
      n.bCon->click();
      n.eCodCat->EditCodigo()->setText(QStringLiteral("7"));
      n.eCodCenCus->EditCodigo()->setText(QStringLiteral("8"));
      dialogos.EsperarMensagem(QStringLiteral("Confirmando Contrato"), 1);
      dialogos.EsperarMensagem(QStringLiteral("Contrato Salvo com Sucesso"), 1);
      n.BitBtn1->click();
      *gravou = n.vGerCon;
      return n.ModalResult() ? n.ModalResult() : int(mrCancel);
    });
    f.Novo2->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    return visto;
  }
};

// The form opens on the customer as its first buyer, with the selected
// contract's property percentage; once the sale is written, the
// customer's list shows it.
TEST_F(CadCliVendaTeste, NovaVendaPeloContratoDoPrograma) {
  NoCliente(2, [&](tcadCli& f) {
    ASSERT_TRUE(f.Novo2->isVisible());
    Selecionar(f, 10);
    bool gravou = false;
    EXPECT_EQ(VenderPeloFormulario(f, 4, &gravou), QStringLiteral("2|Beto|100|30|"));
    EXPECT_TRUE(gravou);
    const QString novo = Texto("select cod from contrato where codimo = 4");
    EXPECT_TRUE(Contratos(f).contains(novo + QStringLiteral("|Venda|4|Lote 4|Sim|Não|")))
        << Contratos(f).join(u' ').toStdString();
    EXPECT_EQ(Contratos(f).size(), 5);
  });
}

// A sale of a property the firm owns in part is charged to the owner: once
// written, the form shows the owner with the new contract.
TEST_F(CadCliVendaTeste, VendaDeImovelDeTerceiroMostraOProprietario) {
  NoCliente(2, [&](tcadCli& f) {
    bool gravou = false;
    VenderPeloFormulario(f, 5, &gravou);
    EXPECT_TRUE(gravou);
    const QString novo = Texto("select cod from contrato where codimo = 5");
    EXPECT_EQ(f.eFan->text(), QStringLiteral("Ana"));
    QStringList contratos = Contratos(f), esperados{QStringLiteral("14|Cessão Direito|3|Lote 3|Sim|Não|"),
                                                    novo + QStringLiteral("|Venda a Vulso|5|Sala 5|Sim|Não|")};
    contratos.sort();
    esperados.sort();
    EXPECT_EQ(contratos, esperados);
  });
  EXPECT_EQ(Texto("select r.tipcodmov || ':' || r.codcli || ':' || p.vlrpag::float8 from receber r "
                  "join parrec p on p.codrec = r.cod"),
            "103:1:60000");
}

// "Locação": a new contract for the customer (its list read again only
// when saved); restructuring types the selected contract's property after
// the customer and the view flag were given.
TEST_F(CadCliTeste, LocacaoNovaEReestruturada) {
  NoCliente(2, [&](tcadCli& f) {
    QString novo;
    dialogos.EsperarModal(QStringLiteral("tMovNovConLoc"), [&](QWidget& w) {
      auto& l = static_cast<LocacaoFalsa&>(w);
      novo = QStringLiteral("%1|%2|%3").arg(l.CodCliSel).arg(l.InsCon).arg(l.eCodDesImo->text());
      Preparar("insert into contrato (cod, numcon, tipcon, codimo, ativo) values (21, 21, 4, 3, 1);"
               "insert into concli (codcon, codcli, pordir, ativo) values (21, 2, 100, 1)");
      return int(mrCancel);
    });
    f.Novo4->trigger();
    EXPECT_EQ(novo, QStringLiteral("2|1|"));
    EXPECT_EQ(Contratos(f).size(), 4);   // cancelled: not read again

    Selecionar(f, 11);
    QString reestruturado;
    dialogos.EsperarModal(QStringLiteral("tMovNovConLoc"), [&](QWidget& w) {
      auto& l = static_cast<LocacaoFalsa&>(w);
      reestruturado = l.aoDigitar + u'|' + QString::number(l.InsCon);
      return int(mrOk);
    });
    f.Reestruturar2->trigger();
    EXPECT_EQ(reestruturado, QStringLiteral("2|2|1|0"));
    EXPECT_EQ(Contratos(f).size(), 5);
  });
}

// "Distrato": the right, then the three refusals of the selected contract;
// an allowed one gives the form the customer and the contract before the
// property is typed, with the property's lot, block and development and
// today's date.
TEST_F(CadCliTeste, Distrato) {
  struct Caso {
    const char* nome;
    int direito;
    int contrato;
    const char* recusa;
  };
  const Caso casos[] = {
      {"sem o direito", 0, 10, "Não pode Distratar"},
      {"já é um distrato", 1, 12, "Documento selecionado já é um distrato"},
      {"com cessão", 1, 13, "O documento selecionado possui cessão de direitos."},
      {"bloqueado", 1, 11, "Documento esta Bloqueado pelo Motivo de Inadimplência"},
      {"liberado", 1, 10, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    MudarDireito(QStringLiteral("CadCli.InsDis"), c.direito);
    NoCliente(2, [&](tcadCli& f) {
      Selecionar(f, c.contrato);
      QString recebido;
      if (c.recusa) {
        dialogos.EsperarMensagem(QString::fromUtf8(c.recusa), 1);
      } else {
        dialogos.EsperarModal(QStringLiteral("tMovNovDis"), [&](QWidget& w) {
          auto& d = static_cast<DistratoFalso&>(w);
          recebido = QStringList{d.CodCli, d.CgcCli, d.fan, d.CodCon, QString::number(d.vTipCon),
                                 d.contratoAoDigitar, d.Digitado()}.join(u'|');
          Preparar("update contrato set tipcon = 2, ativo = 0 where cod = 10");
          return int(mrOk);
        });
      }
      f.Reciso1->trigger();
      EXPECT_EQ(dialogos.Pendentes(), 0u);
      EXPECT_EQ(recebido, c.recusa ? QString()
                                   : QStringLiteral("2|123.456.789-09|Beto|10|1|10|1|15|B|7|16/06/2026"));
      if (!c.recusa) {
        EXPECT_EQ(Contratos(f).first(), QStringLiteral("10|Distrato|1|Casa da Praia|Não|Não|"));
      }
    });
  }
}

// "Movimento Financeiro": the receipt right, then the form searching by
// the customer.
TEST_F(CadCliTeste, MovimentoFinanceiro) {
  for (int direito : {0, 1}) {
    SCOPED_TRACE(direito);
    MudarDireito(QStringLiteral("CadRec.Pag"), direito);
    NoCliente(2, [&](tcadCli& f) {
      QString recebido;
      if (direito == 0) {
        dialogos.EsperarMensagem(QStringLiteral("Não pode receber"), 1);
      } else {
        dialogos.EsperarModal(QStringLiteral("TmovRecPag"), [&](QWidget& w) {
          auto& m = static_cast<MovimentoFalso&>(w);
          recebido = m.TipPesq + u'|' + m.eCod->text();
          return int(mrCancel);
        });
      }
      f.MovimentoFinanceiro1->trigger();
      EXPECT_EQ(dialogos.Pendentes(), 0u);
      EXPECT_EQ(recebido, direito ? QStringLiteral("Cliente|2") : QString());
    });
  }
}

// The slip form as the customer form hands it the instalments.
class BoletosFalso : public TForm {
  Q_OBJECT
  Q_PROPERTY(QString pCodParRec MEMBER pCodParRec)
public:
  explicit BoletosFalso(QWidget* dono = nullptr) : TForm(dono) { setObjectName(QStringLiteral("trelImpBol")); }
  QString pCodParRec;
};

// Beto as a supplier too (his CPF): payable 61 of his rental contract 11,
// payable 63 a later refund; payable 62 another supplier's.  Ana's CPF is
// stored without punctuation in her supplier record (payable 64); Caio's
// document of zeros is no document (payable 65 of a supplier of zeros).  His sale
// contract 10 has open instalments 503 (due first) and 501 and a received
// 502; Ana's receivable on the same contract and Beto's of contract 11 are
// not his slips of contract 10.
class CadCliFinanceiroTeste : public CadCliTeste {
protected:
  void SetUp() override {
    CadCliTeste::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("TCadPag"))) {
      RegistrarFormulariosContasPagar();
      registrouPagar_ = true;
    }
    RegistrarFormulario<BoletosFalso>(QStringLiteral("trelImpBol"));
    Preparar("insert into forneced (cod, fan, cgc) values (20, 'Beto Fornecedor', '123.456.789-09'), "
             "(21, 'Ana Fornecedora', '98765432100'), (22, 'Sem Documento', '000.000.000-00');"
             "update cliente set cgc = '987.654.321-00' where cod = 1;"
             "update cliente set cgc = '000.000.000-00' where cod = 3;"
             "insert into pagar (cod, codfor, doc, datemi, datlan, codmov, tipcodmov, pag) values "
             "(61, 20, '11', '2026-06-01', '2026-06-01', 11, 102, 0), "
             "(62, 3, 'NF-1', '2026-06-02', '2026-06-02', 0, 0, 0), "
             "(63, 20, '12', '2026-06-03', '2026-06-03', 12, 107, 0), "
             "(64, 21, 'NF-2', '2026-06-04', '2026-06-04', 0, 0, 0), "
             "(65, 22, 'NF-3', '2026-06-05', '2026-06-05', 0, 0, 0);"
             "insert into receber (cod, codcli, doc, codmov, tipcodmov, datemi, datlan, codcat, pag) values "
             "(50, 2, '10', 10, 101, '2026-06-01', '2026-06-01', 1, 0), "
             "(51, 1, '10', 10, 101, '2026-06-01', '2026-06-01', 1, 0), "
             "(52, 2, '11', 11, 102, '2026-06-01', '2026-06-01', 1, 0);"
             "insert into parrec (cod, codrec, numpar, datven, vlrpag, vlrdif, pag) values "
             "(501, 50, '2', '2026-08-01', 1000, 0, 0), (502, 50, '1', '2026-06-01', 1000, 0, 1), "
             "(503, 50, '1a', '2026-07-01', 500, 0, 0), (511, 51, '1', '2026-07-01', 800, 0, 0), "
             "(521, 52, '1', '2026-07-01', 900, 0, 0)");
  }
  void TearDown() override {
    DesregistrarFormulario(QStringLiteral("trelImpBol"));
    if (registrouPagar_)
      for (const char* classe : {"TCadPag", "TRelPagar", "tMovLeiPedEnt"}) DesregistrarFormulario(QString::fromLatin1(classe));
    CadCliTeste::TearDown();
  }

private:
  bool registrouPagar_ = false;
};

// "&Despesas": the payables access first; then the payables register (its
// list created with it, never shown over it) on the customer's payable,
// the selected contract's before his latest, in front and holding the
// keys, also when it is older than the payables the register lists at
// first; a customer without one is told so and nothing opens.
TEST_F(CadCliFinanceiroTeste, DespesasDoCliente) {
  struct Caso {
    const char* nome;
    int direito, cliente, contrato;
    int pagar;   // the payable the register stands on; -1: refused, 0: none, told so
    const char* antes = nullptr;
  };
  const Caso casos[] = {
      {"sem acesso às despesas", 0, 2, 11, -1},
      {"o pagar do contrato selecionado", 1, 2, 11, 61},
      {"o último pagar do cliente", 1, 2, 10, 63},
      {"documento gravado sem pontuação", 1, 1, 14, 64},
      {"cliente sem pagar", 1, 3, 0, 0},
      {"pagar anterior aos que o registro lista", 1, 2, 11, 61,
       "insert into pagar (cod, codfor, doc, datemi, datlan, codmov, tipcodmov, pag) values "
       "(200, 3, 'NF-9', '2026-07-01', '2026-07-01', 0, 0, 0)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    if (c.antes) Preparar(c.antes);
    MudarDireito(QStringLiteral("CadPag"), c.direito);
    NoCliente(c.cliente, [&](tcadCli& f) {
      EXPECT_TRUE(f.bDespesas->isVisible() && f.bDespesas->isEnabled());
      EXPECT_EQ(f.bDespesas->text(), QStringLiteral("&Despesas"));
      if (c.contrato) Selecionar(f, c.contrato);
      int visto = -1;
      if (c.pagar < 0) {
        dialogos.EsperarMensagem(QStringLiteral("Você não tem permissão"), 1);
      } else if (c.pagar == 0) {
        visto = 0;
        dialogos.EsperarMensagem(QStringLiteral("O cliente não tem contas a pagar."), 1);
      } else {
        dialogos.EsperarModal(QStringLiteral("TCadPag"), [&](QWidget& w) {
          auto& r = dynamic_cast<TCadPag&>(w);
          visto = r.p->FieldByName(QStringLiteral("Cod"))->AsInteger();
          EXPECT_EQ(QApplication::activeModalWidget(), &w);
          EXPECT_TRUE(QTest::qWaitFor([&w] { return w.isActiveWindow(); }));
          return int(mrCancel);
        });
      }
      f.bDespesas->click();
      EXPECT_EQ(dialogos.Pendentes(), 0u);
      EXPECT_EQ(visto, c.pagar);
    });
  }
}

// "Imprimir &Boletos": the slip form on the open instalments of the
// customer's receivables of the selected contract, by due date; a contract
// without any says so and opens nothing.
TEST_F(CadCliFinanceiroTeste, ImprimirBoletosDoContrato) {
  NoCliente(2, [&](tcadCli& f) {
    EXPECT_TRUE(f.bImprimirBoletos->isVisible());
    EXPECT_EQ(f.bImprimirBoletos->text(), QStringLiteral("Imprimir &Boletos"));
    Selecionar(f, 10);
    QString parcelas;
    dialogos.EsperarModal(QStringLiteral("trelImpBol"), [&](QWidget& w) {
      parcelas = static_cast<BoletosFalso&>(w).pCodParRec;
      return int(mrCancel);
    });
    f.bImprimirBoletos->click();
    EXPECT_EQ(parcelas, QStringLiteral("503|501|"));
    Selecionar(f, 13);
    dialogos.EsperarMensagem(QStringLiteral("O contrato selecionado não tem parcelas a receber do cliente."), 1);
    f.bImprimirBoletos->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  // A customer without contracts has no slip to print.
  NoCliente(3, [&](tcadCli& f) { EXPECT_FALSE(f.bImprimirBoletos->isEnabled()); });
}

// From "Financeiro > Receitas (Contas a Receber)", "Cadastro de Cliente" of
// a contract's receivable opens this form on the receivable's customer.
TEST_F(CadCliTeste, CadastroDeClienteDoContasAReceber) {
  (*modulos)->Loteamento = true;
  if (!FormularioRegistrado(QStringLiteral("TcadRec"))) RegistrarFormulariosReceber();
  MudarDireito(QStringLiteral("CadRec"), 1);
  Preparar("insert into receber (cod, codcli, doc, codmov, tipcodmov, datemi, datlan, codcat, pag) values "
           "(50, 2, '10', 10, 101, '2026-06-01', '2026-06-01', 1, 0);"
           "insert into parrec (cod, codrec, numpar, datven, vlrpag, vlrdif, pag) values "
           "(501, 50, 'E01', '2026-07-01', 1000, 0, 0)");
  QString visto;
  // A clerk without "CadRec.NaoExiConAbr" sees the list first.
  dialogos.EsperarModal(QStringLiteral("RelRec"), [](QWidget&) { return int(mrCancel); });
  dialogos.EsperarModal(QStringLiteral("TcadRec"), [&](QWidget& w) {
    auto& r = dynamic_cast<TcadRec&>(w);
    EXPECT_TRUE(r.p->Locate(QStringLiteral("cod"), 50));
    EXPECT_TRUE(r.CadastrodeCliente1->isVisible());
    dialogos.EsperarModal(QStringLiteral("tcadCli"), [&](QWidget& c) {
      auto& f = static_cast<tcadCli&>(c);
      visto = QStringLiteral("%1|%2|%3|%4").arg(f.eCodCli->text(), f.eFan->text()).arg(f.vTipCli).arg(Contratos(f).size());
      return int(mrCancel);
    });
    r.CadastrodeCliente1->trigger();
    return int(mrCancel);
  });
  AbrirPeloMenuPrincipal({"Financeiro", "Receitas (Contas a Receber)"}, [](QMdiArea&) {});
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(visto, QStringLiteral("2|Beto|2|4"));
}

}  // namespace

#include "cadcli_test.moc"
