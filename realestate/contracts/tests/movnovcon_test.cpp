// test-label: db
// "Novo Contrato" of a sale, opened as the real-estate customer form opens
// it (by class name, with its customer and the property's share): the
// rows, the property choice, the totals, the checks of "&Confirmar" in
// their order and the contract written from what was typed.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QApplication>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <vector>

#include "finance/collection/descricao_contrato.h"
#include "foundation/db/resultado.h"
#include "foundation/geral/auxiliar_campo_padrao.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/fin_ger.h"
#include "foundation/geral/permissoes.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/auxiliar_campo.h"
#include "realestate/contracts/movnovcon.h"
#include "realestate/common/linhas_painel.h"
#include "realestate/registers/tests/banco_imoveis.h"
#include "testsupport/outra_estacao.h"

namespace {

// The rights of the contract form, on the catalogue as a fresh
// installation has it (refused until granted).
const char* const kChavesContrato[] = {"MovNovCon.InsCon", "MovNovCon.InsNumCon", "MovNovCon.AltValVisImo",
                                       "MovReaPar.ReaMen"};

class MovNovConTeste : public BancoImoveis {
protected:
  void SetUp() override {
    BancoImoveis::SetUp();
    if (HasFatalFailure()) return;
    Preparar("insert into loteamen (cod, lot, usabal) values (12, 'Jardim das Flores', 1), (13, 'Vale Verde', 0), "
             "(14, 'Morada Nova', 0);"
             "insert into imovel (cod, desimo, tipadm, valimo, porcom, codlot, dat, qua) values "
             "(3, 'Lote 3 Quadra A', 0, 200000, 0, 12, '3', 'A'), (4, 'Lote 4 Quadra B', 0, 200000, 30, 13, '4', 'B'), "
             "(5, 'Terreno sem valor', 0, 0, 0, 14, '5', 'C'), (6, 'Lote 6 Quadra A', 0, 200000, 0, 14, '6', 'A'), "
             "(7, 'Lote 7 Quadra B', 0, 200000, 30, 13, '7', 'B');"
             "insert into cliente (cod, fan) values (3, 'Caio'), (4, 'Dora');"
             "insert into cliimo (codimo, codcli, pordir) values (4, 2, 100);"
             "update forneced set porcom = 5 where cod = 5;"
             "insert into angimo (codimo, codfor, porang) values (3, 5, 60), (3, 6, 40);"
             "insert into categori (cod, cat) values (7, 'Vendas de Imóveis');"
             "insert into cencus (cod, cencus) values (8, 'Imobiliária');"
             "insert into placon (cod, codseq, placon) values (21, '3.1.01', 'Venda de Imóveis');"
             "insert into tabpreimo (codlot, numpar, porent, porpar, porbal, numbal, jurmes) values "
             "(12, 10, 20, 80, 0, 0, 1), (12, 24, 10, 90, 0, 0, 1), (13, 12, 25, 75, 0, 0, 0)");
    // The program's start gives the new category its key, granted to every user.
    SemearCatalogoPermissoes(LinhasPermissao());
    for (const char* chave : kChavesContrato)
      Preparar(QStringLiteral("insert into cadastro (cad, valdef, mod, des) select '%1', 0, 'Imobiliária', '%1' "
                              "where not exists (select 1 from cadastro where lower(cad) = lower('%1'))")
                   .arg(QString::fromLatin1(chave)));
    LiberarConsultasPermissao();
  }

  // The form as the customer form opens it: its customer (or a list of
  // buyers), then shown modally; acao works on it while it is open.
  int NoContrato(const QString& codcli, const std::function<void(tMovNovCon&)>& acao, const QString& porImo = {},
                 int codImo = 0) {
    std::unique_ptr<TForm> form(CriarFormulario(QStringLiteral("tMovNovCon")));
    auto* f = qobject_cast<tMovNovCon*>(form.get());
    EXPECT_NE(f, nullptr);
    if (!f) return -1;
    f->setProperty("codcli", codcli);
    f->setProperty("codImo", codImo);
    f->setProperty("TemPro", false);
    if (!porImo.isEmpty()) f->findChild<QLineEdit*>(QStringLiteral("ePorImo"))->setText(porImo);
    dialogos.EsperarModal(QStringLiteral("tMovNovCon"), [&](QWidget&) {
      acao(*f);
      return f->ModalResult() ? f->ModalResult() : int(mrCancel);
    });
    return f->ShowModal();
  }

  static void Digitar(QLineEdit* e, const QString& texto) {
    e->setText(texto);
    emit e->editingFinished();
  }
  static QLineEdit* Campo(LinhasPainel* l, int linha, const char* nome) {
    return l->Campo(linha, QString::fromLatin1(nome));
  }
  static void Clicar(tMovNovCon& f, const char* nome) {
    auto* b = f.findChild<QToolButton*>(QString::fromLatin1(nome));
    ASSERT_NE(b, nullptr) << nome;
    b->click();
  }
  static void Escolher(tMovNovCon& f, int cod) { f.eCodDesImo->setText(QString::number(cod)); }
  static void EscolherEConfirmar(tMovNovCon& f, int cod) {
    Escolher(f, cod);
    ASSERT_TRUE(f.bCon->isEnabled()) << cod;
    f.bCon->click();
  }
  static Decimal Valor(const QLineEdit* e) { return ConverterMoeda(e->text()); }
  static void Contabil(tMovNovCon& f) {
    f.eCodPlaCon->setText(QStringLiteral("3.1.01"));
    f.eCodCat->EditCodigo()->setText(QStringLiteral("7"));
    f.eCodCenCus->EditCodigo()->setText(QStringLiteral("8"));
  }
  // Property 3 sold whole to the form's customer: the price table's entry
  // today and its 10 instalments from 10/07/2026 (base month 07), two
  // brokers; everything a check asks for is there.
  static void ContratoCompleto(tMovNovCon& f) {
    EscolherEConfirmar(f, 3);
    Contabil(f);
    Digitar(Campo(f.Parcelas, 0, "eDatVen"), QStringLiteral("10/07/2026"));
  }

  QString Linhas(const QString& sql) { return Texto(sql); }
  QString Gravado() {
    return Texto("select (select count(*) from contrato)::text || (select count(*) from parcon) || "
                 "(select count(*) from concli) || (select count(*) from comvenimo) || "
                 "(select count(*) from receber) || (select count(*) from parrec) || "
                 "(select count(*) from movplaco)");
  }
};

TEST_F(MovNovConTeste, AberturaComCompradoresELinhas) {
  NoContrato(QStringLiteral("1|60,2|40"), [&](tMovNovCon& f) {
    EXPECT_EQ(f.windowTitle(), "Novo Contrato");
    EXPECT_EQ(f.property("codcli").toString(), "1");
    ASSERT_EQ(f.Clientes->Linhas().size(), 2);
    EXPECT_EQ(Campo(f.Clientes, 0, "eCli")->text(), "Ana");
    EXPECT_EQ(Campo(f.Clientes, 1, "eCli")->text(), "Beto");
    EXPECT_EQ(Campo(f.Clientes, 1, "ePorCli")->text(), "40");
    EXPECT_TRUE(Campo(f.Clientes, 0, "eCodCli")->isReadOnly());
    EXPECT_FALSE(Campo(f.Clientes, 1, "eCodCli")->isReadOnly());
    for (LinhasPainel* l : {f.Entradas, f.Parcelas, f.Corretores, f.Baloes}) EXPECT_EQ(l->Linhas().size(), 1);
    EXPECT_EQ(Campo(f.Parcelas, 0, "eFrePre")->text(), "1");
    EXPECT_EQ(f.ParEnt.size(), 2);   // entry 1 and balloon 1
    EXPECT_EQ(f.pcPar->currentWidget(), f.tsEnt);
    EXPECT_FALSE(f.pcPar->isTabVisible(f.pcPar->indexOf(f.tsBal)));
    EXPECT_FALSE(f.BitBtn1->isEnabled());
    // The property the caller gave is offered at once.
    EXPECT_EQ(f.eCodDesImo->text(), "6");
    EXPECT_EQ(f.eDesImo->text(), "Lote 6 Quadra A");
    EXPECT_TRUE(f.bCon->isEnabled());
    // Rights off on a fresh installation: no number panel, no monthly adjustment.
    EXPECT_FALSE(f.pCon->isVisible());
    EXPECT_FALSE(f.cbReaMen->isVisible());
    auto* ins = f.findChild<QToolButton*>(QStringLiteral("bInsEnt_1"));
    ASSERT_NE(ins, nullptr);
    // The short hint over the button, the long one in the footer.
    EXPECT_EQ(ins->toolTip(), "Novo");
    EXPECT_EQ(ins->statusTip(), "Insere nova Entrada");
    EXPECT_EQ(f.findChild<QToolButton*>(QStringLiteral("bExcCli_1"))->toolTip(), "Excluir");
    EXPECT_EQ(f.findChild<QToolButton*>(QStringLiteral("bExcCli_1"))->statusTip(), "Remover Locatario");
    // Row numbers never come back: 2 and 3 made, 2 removed, the next is 4.
    EscolherEConfirmar(f, 6);
    ins->click();
    ins->click();
    Clicar(f, "bExcEnt_2");
    ins->click();
    EXPECT_EQ(f.Entradas->Textos(QStringLiteral("eQuaPreEnt")).size(), 3);
    EXPECT_NE(f.findChild<QLineEdit*>(QStringLiteral("eQuaPreEnt_4")), nullptr);
    EXPECT_EQ(f.ParEnt.size(), 4);
    // Row 1 stays; a single broker row is emptied instead.
    Clicar(f, "bExcEnt_1");
    EXPECT_EQ(f.Entradas->Linhas().size(), 3);
    Campo(f.Corretores, 0, "eCodFor")->setText(QStringLiteral("5"));
    EXPECT_EQ(Campo(f.Corretores, 0, "eFor")->text(), "Fornecedor 5");
    Clicar(f, "bExcCor_1");
    EXPECT_EQ(f.Corretores->Linhas().size(), 1);
    EXPECT_EQ(Campo(f.Corretores, 0, "eCodFor")->text(), "");
    f.bCancelar->click();
  }, {}, 6);
  EXPECT_EQ(Gravado(), "0000000");
}

// The property's values as the form offers them.
TEST_F(MovNovConTeste, EscolhaDoImovel) {
  struct Caso {
    int cod;
    const char *porImo, *parte, *vista, *situacao;
    bool baloes, tabela;
  };
  const std::vector<Caso> casos = {
      {3, "100", "200000", "200000", "Imóvel disponível", true, true},     // two price-table rows
      {4, "30", "60000", "60000", "Imóvel disponível", false, false},      // one row: applied unseen
      {6, "100", "200000", "200000", "Imóvel disponível", false, false},
  };
  for (const Caso& c : casos) {
    NoContrato(QStringLiteral("1"), [&](tMovNovCon& f) {
      Escolher(f, c.cod);
      EXPECT_EQ(f.lSit->text(), QString::fromUtf8(c.situacao)) << c.cod;
      EXPECT_TRUE(f.bCon->isEnabled()) << c.cod;
      EXPECT_EQ(f.ePorImo->text(), QString::fromLatin1(c.porImo)) << c.cod;
      EXPECT_EQ(Valor(f.eValPorImo), ConverterMoeda(QString::fromLatin1(c.parte))) << c.cod;
      EXPECT_EQ(Valor(f.eValTotVis), ConverterMoeda(QString::fromLatin1(c.vista))) << c.cod;
      EXPECT_EQ(Valor(f.eVlrTotImo), Decimal(200000)) << c.cod;
      EXPECT_EQ(Campo(f.Entradas, 0, "eQuaPreEnt")->text(), "1") << c.cod;
      EXPECT_EQ(Valor(Campo(f.Entradas, 0, "eValPreEnt")), ConverterMoeda(QString::fromLatin1(c.vista))) << c.cod;
      EXPECT_EQ(Campo(f.Entradas, 0, "eDatParEnt")->text(), "16/06/2026") << c.cod;
      EXPECT_EQ(f.eDatInc->text(), "16/06/2026") << c.cod;
      EXPECT_EQ(f.pcPar->isTabVisible(f.pcPar->indexOf(f.tsBal)), c.baloes) << c.cod;
      EXPECT_EQ(f.pTabPre->isVisible(), c.tabela) << c.cod;
      f.bCancelar->click();
    });
  }
  // An unknown code leaves nothing of the property before; a sold one is refused.
  Preparar("insert into contrato (cod, codimo, tipcon, ativo) values (900, 6, 1, 1)");
  NoContrato(QStringLiteral("1"), [&](tMovNovCon& f) {
    Escolher(f, 3);
    ASSERT_TRUE(f.bCon->isEnabled());
    Escolher(f, 99);   // nothing of property 3 is left to confirm
    EXPECT_FALSE(f.bCon->isEnabled());
    EXPECT_EQ(f.lSit->text(), "Não Encontrado");
    EXPECT_EQ(f.eDesImo->text(), "");
    EXPECT_EQ(f.eValTotVis->text(), "");
    Escolher(f, 6);    // already sold
    EXPECT_FALSE(f.bCon->isEnabled());
    EXPECT_NE(f.lSit->text(), "Imóvel disponível");
    f.bCancelar->click();
  });
}

// Escape on the contract, whose boxes are written only by "&Confirmar":
// untouched (what the program filled in counts as untouched) it closes at
// once; once a box was typed into it asks first, Não returning to the form
// with what was typed and Sim closing it; "Cancelar" closes without a
// question as before.
TEST_F(MovNovConTeste, EscPerguntaAntesDeDescartarODigitado) {
  const QString pergunta = QStringLiteral("Descartar o que foi digitado?");
  auto perguntas = [&] {
    int n = 0;
    for (const DialogosRoteiro::Pedido& p : dialogos.Pedidos()) n += p.texto == pergunta;
    return n;
  };
  auto focar = [](QWidget* w) {
    QApplication::setActiveWindow(w->window());
    w->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(QTest::qWaitFor([w] { return w->hasFocus(); }));
  };
  struct Caso {
    const char* nome;
    bool digitar;
    bool cancelar;   // "Cancelar" instead of Escape
    int perguntas;
  };
  const Caso casos[] = {
      {"intocado", false, false, 0},
      {"digitado", true, false, 2},   // Não, then Sim
      {"digitado e Cancelar", true, true, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const int antes = perguntas();
    const int r = NoContrato(QStringLiteral("1"), [&](tMovNovCon& f) {
      if (c.perguntas) dialogos.EsperarMensagem(pergunta, 2).EsperarMensagem(pergunta, 1);   // Não, then Sim
      focar(f.eCodDesImo);
      if (c.digitar) {
        QTest::keyClicks(f.eCodDesImo, "3");
        EXPECT_EQ(f.lSit->text(), "Imóvel disponível");
      } else {
        Escolher(f, 3);
      }
      if (c.cancelar) {
        f.bCancelar->click();
      } else {
        QTest::keyClick(f.eCodDesImo, Qt::Key_Escape);
        if (c.perguntas) {
          EXPECT_TRUE(f.isVisible());   // Não: back to the form
          EXPECT_EQ(f.eCodDesImo->text(), "3");
          QTest::keyClick(f.eCodDesImo, Qt::Key_Escape);
        }
      }
      EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(r, mrCancel);
    EXPECT_EQ(perguntas() - antes, c.perguntas);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
  EXPECT_EQ(Contar("select count(*) from contrato"), 0);
}

TEST_F(MovNovConTeste, CorretoresDoImovelETabelaDePreco) {
  NoContrato(QStringLiteral("1"), [&](tMovNovCon& f) {
    EscolherEConfirmar(f, 3);
    ASSERT_EQ(f.Corretores->Linhas().size(), 2);
    EXPECT_EQ(Campo(f.Corretores, 0, "eFor")->text(), "Fornecedor 5");
    EXPECT_EQ(Campo(f.Corretores, 1, "eCodFor")->text(), "6");
    // Broker 5's own 5 % of the share value.
    EXPECT_EQ(Campo(f.Corretores, 0, "eVlrPor")->text(), "10.000,00");
    // The first price-table row on "Confirma": 20 % entry, 80 % in 10 PRICE instalments at 1 %.
    EXPECT_EQ(Valor(Campo(f.Entradas, 0, "eValPreEnt")), Decimal(40000));
    EXPECT_EQ(Campo(f.Parcelas, 0, "eQuaPre")->text(), "10");
    EXPECT_EQ(Campo(f.Parcelas, 0, "eValPre")->text(), "16893,13");
    EXPECT_TRUE(f.eCodDesImo->isReadOnly());
    EXPECT_FALSE(f.bCon->isEnabled());
    EXPECT_TRUE(f.BitBtn1->isEnabled());
    f.gTabPre->cellClicked(1, 0);
    EXPECT_EQ(Valor(Campo(f.Entradas, 0, "eValPreEnt")), Decimal(20000));
    EXPECT_EQ(Campo(f.Parcelas, 0, "eQuaPre")->text(), "24");
    f.bCancelar->click();
  });
  NoContrato(QStringLiteral("1"), [&](tMovNovCon& f) {
    EscolherEConfirmar(f, 4);   // one row, applied on "Confirma" without the panel
    EXPECT_FALSE(f.pTabPre->isVisible());
    EXPECT_EQ(Valor(Campo(f.Entradas, 0, "eValPreEnt")), Decimal(50000));
    EXPECT_EQ(Campo(f.Parcelas, 0, "eValPre")->text(), "12500,00");
    f.bCancelar->click();
  });
}

// A price-table row on a value whose cents a binary float cannot hold:
// 20 % of 750.000,05 is 150.000,01 and 80 % in 10 PRICE instalments at 1 %
// is 63.349,25 (the annuity's closed form in exact decimals).
TEST_F(MovNovConTeste, TabelaDePrecoGuardaOsCentavos) {
  Preparar("update imovel set valimo = 750000.05 where cod = 3");
  NoContrato(QStringLiteral("1"), [&](tMovNovCon& f) {
    EscolherEConfirmar(f, 3);
    EXPECT_EQ(Campo(f.Entradas, 0, "eValPreEnt")->text(), "150000,01");
    EXPECT_EQ(Campo(f.Parcelas, 0, "eValPre")->text(), "63349,25");
    f.bCancelar->click();
  });
}

// The cash value overwrites the property value only for a property without
// one, or for a user allowed to change it.
TEST_F(MovNovConTeste, ValorAVista) {
  struct Caso {
    int cod;
    bool direito;
    const char* valorImovel;
  };
  const std::vector<Caso> casos = {{5, false, "150000"}, {6, false, "200000"}, {6, true, "150000"}};
  for (const Caso& c : casos) {
    MudarDireito(QStringLiteral("MovNovCon.AltValVisImo"), c.direito ? 1 : 0);
    NoContrato(QStringLiteral("1"), [&](tMovNovCon& f) {
      EscolherEConfirmar(f, c.cod);
      f.eValTotVis->setText(QStringLiteral("150000"));
      EXPECT_EQ(Valor(f.eVlrTotImo), ConverterMoeda(QString::fromLatin1(c.valorImovel))) << c.cod << c.direito;
      EXPECT_EQ(Valor(Campo(f.Entradas, 0, "eValPreEnt")), Decimal(150000));
      EXPECT_EQ(Campo(f.Entradas, 0, "eQuaPreEnt")->text(), "1");
      f.bCancelar->click();
    });
  }
}

TEST_F(MovNovConTeste, Totais) {
  NoContrato(QStringLiteral("1"), [&](tMovNovCon& f) {
    EscolherEConfirmar(f, 6);
    Campo(f.Entradas, 0, "eQuaPreEnt")->setText(QStringLiteral("3"));
    Campo(f.Entradas, 0, "eValPreEnt")->setText(QStringLiteral("1000"));
    EXPECT_EQ(Valor(Campo(f.Entradas, 0, "eValTotEnt")), Decimal(3000));
    EXPECT_EQ(Valor(f.eVlrTotEnt), Decimal(3000));
    Clicar(f, "bInsEnt_1");
    Campo(f.Entradas, 1, "eQuaPreEnt")->setText(QStringLiteral("2"));
    Campo(f.Entradas, 1, "eValPreEnt")->setText(QStringLiteral("250,50"));
    EXPECT_EQ(Valor(f.eVlrTotEnt), ConverterMoeda(QStringLiteral("3501")));
    Campo(f.Baloes, 0, "eValPreBal")->setText(QStringLiteral("5000"));
    EXPECT_EQ(Valor(f.eVlrTotEnt), ConverterMoeda(QStringLiteral("3501")));
    Campo(f.Parcelas, 0, "eQuaPre")->setText(QStringLiteral("12"));
    Campo(f.Parcelas, 0, "eValPre")->setText(QStringLiteral("1000"));
    EXPECT_EQ(Valor(f.eVlrTotPar), Decimal(12000));
    EXPECT_EQ(Valor(f.eVlrTotFin), Decimal(15501));
    EXPECT_EQ(Valor(f.eVlrDif), Decimal(15501) - Decimal(200000));
    Digitar(Campo(f.Parcelas, 0, "eDatVen"), QStringLiteral("10/03/2027"));
    EXPECT_EQ(f.eMesBas->text(), "03");
    Campo(f.Corretores, 0, "eCodFor")->setText(QStringLiteral("7"));
    Campo(f.Corretores, 0, "ePor")->setText(QStringLiteral("2,5"));
    EXPECT_EQ(Campo(f.Corretores, 0, "eVlrPor")->text(), "5.000,00");
    f.bCancelar->click();
  });
}

// "&Confirmar" on a contract that passes every check but the one each case
// spoils: the messages expected, in order, and nothing written.
TEST_F(MovNovConTeste, Verificacoes) {
  struct Caso {
    const char* nome;
    std::function<void(tMovNovCon&)> mudar;
    std::vector<const char*> mensagens;   // the last one answered 2 ("Não" to the question)
  };
  const auto parcelas = [](tMovNovCon& f, const char* qua, const char* val, const char* dat) {
    Campo(f.Parcelas, 0, "eQuaPre")->setText(QString::fromUtf8(qua));
    Campo(f.Parcelas, 0, "eValPre")->setText(QString::fromUtf8(val));
    Campo(f.Parcelas, 0, "eDatVen")->setText(QString::fromUtf8(dat));
  };
  const auto compradores = [](tMovNovCon& f, const std::vector<std::pair<int, const char*>>& partes) {
    for (size_t i = 0; i < partes.size(); ++i) {
      if (i >= size_t(f.Clientes->Linhas().size())) f.Clientes->Inserir();
      if (i > 0) Campo(f.Clientes, int(i), "eCodCli")->setText(QString::number(partes[i].first));
      Campo(f.Clientes, int(i), "ePorCli")->setText(QString::fromUtf8(partes[i].second));
    }
  };
  const char* pergunta = "Confirmando Contrato";
  const std::vector<Caso> casos = {
      {"completo", [](tMovNovCon&) {}, {pergunta}},
      {"mês base 13", [](tMovNovCon& f) { f.eMesBas->setText(QStringLiteral("13")); }, {"Mês base incorreto"}},
      {"parcelas sem mês base", [](tMovNovCon& f) { f.eMesBas->clear(); }, {"Mês base incorreto"}},
      {"plano de contas desconhecido", [](tMovNovCon& f) { f.eCodPlaCon->setText(QStringLiteral("9.9")); },
       {"Favor Informar o Plano de Contas."}},
      {"dez partes somam 100", [&](tMovNovCon& f) {
         compradores(f, {{1, "10,1"}, {2, "10,1"}, {3, "10,1"}, {4, "10,1"}, {5, "10,1"}, {6, "10,1"}, {7, "10,1"},
                         {8, "10,1"}, {9, "10,1"}, {10, "9,1"}});
       }, {pergunta}},
      {"partes somam 99,99", [&](tMovNovCon& f) { compradores(f, {{1, "50"}, {2, "49,99"}}); },
       {"não somou 100%"}},
      {"parte de meio por cento", [&](tMovNovCon& f) { compradores(f, {{1, "99,5"}, {2, "0,5"}}); },
       {"Cliente com porcentagem zerada"}},
      {"comprador repetido", [&](tMovNovCon& f) { compradores(f, {{1, "50"}, {1, "50"}}); },
       {"Existe duas vezes o mesmo Cliente"}},
      {"corretor repetido", [](tMovNovCon& f) { Campo(f.Corretores, 1, "eCodFor")->setText(QStringLiteral("5")); },
       {"Existe duas vezes o mesmo Corretor"}},
      {"quantidade zero", [&](tMovNovCon& f) {
         parcelas(f, "0", "1000", "10/07/2026");
         f.eMesBas->setText(QStringLiteral("7"));
       }, {"Número de parcela incorreto"}},
      {"quantidade fracionada", [&](tMovNovCon& f) {
         parcelas(f, "1,5", "1000", "10/07/2026");
         f.eMesBas->setText(QStringLiteral("7"));
       }, {"Número de parcela incorreto"}},
      {"segunda entrada só com quantidade", [](tMovNovCon& f) {
         Clicar(f, "bInsEnt_1");
         Campo(f.Entradas, 1, "eQuaPreEnt")->setText(QStringLiteral("2"));
       }, {"Confirme o Valor lançado nas entradas", "Confirme a data das entradas lançadas"}},
      {"entrada sem quantidade", [](tMovNovCon& f) { Campo(f.Entradas, 0, "eQuaPreEnt")->clear(); },
       {"Confirme o número de entradas lançadas"}},
      {"grupo sem valor nem data", [&](tMovNovCon& f) {
         parcelas(f, "12", "", "");
         f.eMesBas->setText(QStringLiteral("7"));
       }, {"Confirme os valores das parcelas", "Confirme a data das parcelas"}},
      {"grupo sem frequência", [&](tMovNovCon& f) {
         parcelas(f, "12", "1000", "10/07/2026");
         Campo(f.Parcelas, 0, "eFrePre")->clear();
         f.eMesBas->setText(QStringLiteral("7"));
       }, {"Confirme a frequencia do vencimento das parcelas"}},
      {"entrada antes da inclusão retroativa", [](tMovNovCon& f) {
         f.eDatInc->setText(QStringLiteral("10/06/2026"));
         Campo(f.Entradas, 0, "eDatParEnt")->setText(QStringLiteral("01/06/2026"));
       }, {"A data da entrada está menor que a data de inclusão"}},
      {"parcela antes da entrada", [&](tMovNovCon& f) {
         parcelas(f, "12", "1000", "10/05/2026");
         f.eMesBas->setText(QStringLiteral("5"));
       }, {"A data da parcela está menor que a data de entrada"}},
      {"balão sem data", [](tMovNovCon& f) { Campo(f.Baloes, 0, "eValPreBal")->setText(QStringLiteral("5000")); },
       {"Confirme as Datas lançados para Balões"}},
      {"balão sem valor", [](tMovNovCon& f) {
         Campo(f.Baloes, 0, "eDatBal")->setText(QStringLiteral("10/12/2026"));
       }, {"Confirme os Valores lançados para Balões"}},
      {"sem centro de custo", [](tMovNovCon& f) { f.eCodCenCus->EditCodigo()->clear(); },
       {"Centro de Custo Inválido"}},
  };
  for (const Caso& c : casos) {
    NoContrato(QStringLiteral("1"), [&](tMovNovCon& f) {
      ContratoCompleto(f);
      c.mudar(f);
      for (size_t i = 0; i < c.mensagens.size(); ++i)
        dialogos.EsperarMensagem(QString::fromUtf8(c.mensagens[i]), i + 1 == c.mensagens.size() ? 2 : 1);
      f.BitBtn1->click();
      EXPECT_EQ(f.ModalResult(), 0) << c.nome;
      EXPECT_EQ(dialogos.Pendentes(), 0u) << c.nome;
      f.bCancelar->click();
    });
    EXPECT_EQ(Gravado(), "0000000") << c.nome;
  }
}

// F3 in "Categoria:" and "Centro de Custo:" opens their look-up, where a
// missing one can be registered without leaving the contract; a code that
// names nothing is told when the box is left, not only at "&Confirmar".
TEST_F(MovNovConTeste, CategoriaECentroDeCustoPelaPesquisa) {
  const AuxiliaresCampo antes = InstalarAuxiliaresCampo({});
  InstalarAuxiliaresCampoPadrao();   // as the program's start installs them
  NoContrato(QStringLiteral("1"), [&](tMovNovCon& f) {
    QApplication::setActiveWindow(&f);
    EscolherEConfirmar(f, 3);
    struct Caso {
      tEditFind* campo;
      const char* procurado;
      const char* codigo;
    };
    for (const Caso& c : {Caso{f.eCodCat, "Vendas", "7"}, Caso{f.eCodCenCus, "Imob", "8"}}) {
      c.campo->EditCodigo()->clear();
      bool abriu = false;
      dialogos.EsperarModal(QStringLiteral("FinGer"), [&](QWidget& w) {
        abriu = true;
        QTest::keyClicks(static_cast<TFinGer&>(w).eFind, QString::fromUtf8(c.procurado));
        return int(mrOk);
      });
      c.campo->EditCodigo()->setFocus();
      QTest::keyClick(c.campo->EditCodigo(), Qt::Key_F3);
      EXPECT_TRUE(abriu) << c.codigo;
      EXPECT_EQ(c.campo->EditCodigo()->text(), QString::fromLatin1(c.codigo));
    }
    // Left with a code that names nothing: told at once, the focus kept.
    f.eCodCenCus->EditCodigo()->setFocus();
    f.eCodCenCus->EditCodigo()->setText(QStringLiteral("99"));
    dialogos.EsperarMensagem(QStringLiteral("Centro de Custo Inválido"), 1);
    f.eMesBas->setFocus();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(QApplication::focusWidget(), f.eCodCenCus->EditCodigo());
    // Towards "Cancelar" nothing is asked.
    const size_t pedidos = dialogos.Pedidos().size();
    f.bCancelar->setFocus();
    EXPECT_EQ(dialogos.Pedidos().size(), pedidos);
    f.bCancelar->click();
  });
  InstalarAuxiliaresCampo(antes);
  EXPECT_EQ(Gravado(), "0000000");
}

// The chart of accounts is asked only of a user who keeps it (not granted
// on a fresh installation).
TEST_F(MovNovConTeste, PlanoDeContasSoComDireito) {
  for (int direito : {0, 1}) {
    MudarDireito(QStringLiteral("CadPlaCon"), direito);
    NoContrato(QStringLiteral("1"), [&](tMovNovCon& f) {
      ContratoCompleto(f);
      f.eCodPlaCon->clear();
      dialogos.EsperarMensagem(direito ? QStringLiteral("Favor Informar o Plano de Contas.")
                                       : QStringLiteral("Confirmando Contrato"),
                               2);
      f.BitBtn1->click();
      f.bCancelar->click();
    });
  }
  EXPECT_EQ(Gravado(), "0000000");
}

// With the rights: the number panel and the monthly adjustment shown, the
// next sale number of the development suggested, a typed number checked.
TEST_F(MovNovConTeste, NumeroDoContratoDigitado) {
  MudarDireito(QStringLiteral("MovNovCon.InsNumCon"), 1);
  MudarDireito(QStringLiteral("MovReaPar.ReaMen"), 1);
  Preparar("insert into contrato (cod, codimo, tipcon) values (12000041, 6, 1), (12000010, 6, 1), "
           "(12000045, 6, 2)");
  NoContrato(QStringLiteral("1"), [&](tMovNovCon& f) {
    EXPECT_TRUE(f.pCon->isVisible());
    EXPECT_TRUE(f.cbReaMen->isVisible());
    Escolher(f, 3);
    EXPECT_EQ(f.eCodCon->text(), "12000042");   // only sales count for the suggestion
    Escolher(f, 5);
    EXPECT_EQ(f.eCodCon->text(), "14000001");
    f.bCancelar->click();
  });
  Preparar("delete from contrato where cod = 12000045");
  struct Caso {
    const char* digitado;
    const char* mensagem;   // nullptr: accepted (the question is answered Não)
    const char* fica;
  };
  const std::vector<Caso> casos = {
      {"12000044", "Verifique o número de contrato lançado 12000044", "12000044"},
      {"12000043", nullptr, "12000043"},
      {"12000010", nullptr, "12000042"},
      {"1212345", "Número de Contrato Incorreto", "1212345"},
  };
  for (const Caso& c : casos) {
    NoContrato(QStringLiteral("1"), [&](tMovNovCon& f) {
      ContratoCompleto(f);
      EXPECT_EQ(f.eCodCon->text(), "12000042");
      f.eCodCon->setText(QString::fromLatin1(c.digitado));
      dialogos.EsperarMensagem(c.mensagem ? QString::fromUtf8(c.mensagem) : QStringLiteral("Confirmando Contrato"), 2);
      f.BitBtn1->click();
      EXPECT_EQ(f.eCodCon->text(), QString::fromLatin1(c.fica)) << c.digitado;
      f.bCancelar->click();
    });
  }
}

// Written after Sim: the plan as typed, the receivable with its
// instalments, the success told only once committed; the account,
// category and cost centre remembered for the next contract.
TEST_F(MovNovConTeste, GravaContratoPeloFormulario) {
  MudarDireito(QStringLiteral("MovNovCon.InsNumCon"), 1);
  bool gerado = false;
  const int r = NoContrato(QStringLiteral("1|60,2|40"), [&](tMovNovCon& f) {
    EscolherEConfirmar(f, 6);
    Contabil(f);
    Campo(f.Entradas, 0, "eQuaPreEnt")->setText(QStringLiteral("2"));
    Campo(f.Entradas, 0, "eValPreEnt")->setText(QStringLiteral("1000"));
    Campo(f.Entradas, 0, "bObs")->setText(QStringLiteral("sinal"));
    Clicar(f, "bInsEnt_1");
    Campo(f.Entradas, 1, "eQuaPreEnt")->setText(QStringLiteral("1"));
    Campo(f.Entradas, 1, "eValPreEnt")->setText(QStringLiteral("500"));
    Campo(f.Entradas, 1, "eDatParEnt")->setText(QStringLiteral("16/08/2026"));
    Campo(f.Parcelas, 0, "eQuaPre")->setText(QStringLiteral("12"));
    Campo(f.Parcelas, 0, "eValPre")->setText(QStringLiteral("1000,50"));
    Digitar(Campo(f.Parcelas, 0, "eDatVen"), QStringLiteral("31/01/2028"));
    Clicar(f, "bInsPar_1");
    Campo(f.Parcelas, 1, "eQuaPre")->setText(QStringLiteral("24"));
    Campo(f.Parcelas, 1, "eValPre")->setText(QStringLiteral("800"));
    Campo(f.Parcelas, 1, "eDatVen")->setText(QStringLiteral("10/03/2029"));
    Campo(f.Corretores, 0, "eCodFor")->setText(QStringLiteral("5"));
    dialogos.EsperarMensagem(QStringLiteral("Confirmando Contrato"), 1);
    dialogos.EsperarMensagem(QStringLiteral("Contrato Salvo com Sucesso"), 1, [&] {
      auto outra = OutraConexao();
      EXPECT_EQ(ExecutarPg(*outra, "select count(*)::text from contrato where cod = 14000001").Texto(0, 0), "1");
    });
    f.BitBtn1->click();
    gerado = f.property("vGerCon").toBool();
  });
  EXPECT_EQ(r, int(mrOk));
  EXPECT_TRUE(gerado);
  EXPECT_EQ(Linhas("select tipcon || ':' || numcon || ':' || nument || ':' || valent || ':' || mesbas || ':' || "
                   "codimo from contrato"),
            "1:14000001:3:833.3333:1:6");
  EXPECT_EQ(Linhas("select string_agg(trim(numpar) || '@' || coalesce(to_char(datpar, 'DD/MM/YYYY'), '') || '=' || "
                   "valpar::float8 || coalesce('/' || obsparent, ''), ' ' order by cod) from parcon"),
            "E01@16/06/2026=1000/sinal E02@16/07/2026=1000/sinal E03@16/08/2026=500 12@31/01/2028=1000.5 "
            "24@10/03/2029=800");
  EXPECT_EQ(Linhas("select string_agg(codcli || '=' || pordir::float8, ' ' order by codcli) from concli"),
            "1=60 2=40");
  EXPECT_EQ(Linhas("select string_agg(codcom || '=' || porcom::float8, ' ') from comvenimo"), "5=5");
  EXPECT_EQ(Linhas("select tipcodmov || ':' || codcli || ':' || codcat || ':' || doc from receber"),
            "101:1:7:14000001");
  const QStringList p = Linhas("select string_agg(trim(numpar) || '@' || to_char(datven, 'DD/MM/YYYY'), ' ' "
                               "order by cod) from parrec").split(u' ');
  ASSERT_EQ(p.size(), 3 + 12 + 24);
  EXPECT_EQ(p[3], "01@31/01/2028");
  EXPECT_EQ(p[4], "02@29/02/2028");
  EXPECT_EQ(p[5], "03@31/03/2028");
  EXPECT_EQ(p[15], "13@10/03/2029");
  EXPECT_EQ(Linhas("select codplacon || ':' || codcencus from movplaco where tipmov = 3"), "21:8");
  const long long codRec = Linhas("select cod from receber").toLongLong();
  // The slip's contract text counts the three entries written.
  EXPECT_EQ(RetornaDescricaoParcelaContrato(codRec, QStringLiteral("E02"), 14000001),
            QStringLiteral("Lote 6 Quadra A  CTR. 14000001 PAR E02/3"));

  NoContrato(QStringLiteral("1"), [&](tMovNovCon& f) {
    EXPECT_EQ(f.eCodPlaCon->text(), "3.1.01");
    EXPECT_EQ(f.ePlaCon->text(), "Venda de Imóveis");
    EXPECT_EQ(f.eCodCat->EditCodigo()->text(), "7");
    EXPECT_EQ(f.eCodCenCus->EditCodigo()->text(), "8");
    f.bCancelar->click();
  });
}

// A property the firm owns in part is charged to its owner, whom the
// customer form shows next.
TEST_F(MovNovConTeste, ParteDaFirmaCobradaDoProprietario) {
  int proprietario = 0;
  NoContrato(QStringLiteral("1"), [&](tMovNovCon& f) {
    EscolherEConfirmar(f, 4);
    Contabil(f);
    f.eMesBas->setText(QStringLiteral("7"));
    Digitar(Campo(f.Parcelas, 0, "eDatVen"), QStringLiteral("10/07/2026"));
    dialogos.EsperarMensagem(QStringLiteral("Confirmando Contrato"), 1);
    dialogos.EsperarMensagem(QStringLiteral("Contrato Salvo com Sucesso"), 1);
    f.BitBtn1->click();
    proprietario = f.property("CodCliProprietario").toInt();
  }, QStringLiteral("30"));
  EXPECT_EQ(proprietario, 2);
  EXPECT_EQ(Linhas("select tipcon || ':' || valimo::float8 from contrato"), "11:200000");
  EXPECT_EQ(Linhas("select r.tipcodmov || ':' || r.codcli || ':' || p.vlrpag::float8 || ':' || trim(p.numpar) "
                   "from receber r join parrec p on p.codrec = r.cod"),
            "103:2:60000:1");
  EXPECT_EQ(Linhas("select string_agg(codcli || '=' || pordir::float8, ' ') from concli"), "2=100");
}

// A failed writing says why, keeps nothing and leaves the form open with
// what was typed.
TEST_F(MovNovConTeste, FalhaNaGravacaoMantemFormulario) {
  Preparar("alter table parrec add constraint parcela_dez_recusada check (trim(numpar) <> '10')");
  struct Caso {
    const char* nome;
    int codImo;
    const char* valor;
    const char *cabecalho, *mensagem;
  };
  const char* naoSalvou = "Não foi possível Salvar o Contrato";
  const std::vector<Caso> casos = {
      {"10ª parcela recusada pelo banco", 3, "1000", naoSalvou, "parcela_dez_recusada"},
      {"valor com separador de milhar", 3, "1.000,50", naoSalvou,
       "|Mensagem:|'1.000,50' não é um valor de ponto flutuante válido"},
      {"parte da firma sem ninguém a cobrar", 7, "1000", "Não pode salvar", "Imóvel sem proprietário"},
  };
  for (const Caso& c : casos) {
    NoContrato(QStringLiteral("1"), [&](tMovNovCon& f) {
      EscolherEConfirmar(f, c.codImo);
      Contabil(f);
      Digitar(Campo(f.Parcelas, 0, "eDatVen"), QStringLiteral("10/07/2026"));
      Campo(f.Parcelas, 0, "eValPre")->setText(QString::fromUtf8(c.valor));
      dialogos.EsperarMensagem(QStringLiteral("Confirmando Contrato"), 1);
      dialogos.EsperarMensagem(QString::fromUtf8(c.mensagem), 1);
      f.BitBtn1->click();
      EXPECT_EQ(f.ModalResult(), 0) << c.nome;
      EXPECT_TRUE(f.isVisible()) << c.nome;
      EXPECT_FALSE(f.property("vGerCon").toBool()) << c.nome;
      EXPECT_EQ(Campo(f.Parcelas, 0, "eValPre")->text(), QString::fromUtf8(c.valor)) << c.nome;
      f.bCancelar->click();
    });
    EXPECT_EQ(dialogos.Pedidos().back().titulo, QString::fromUtf8(c.cabecalho)) << c.nome;
    EXPECT_EQ(Gravado(), "0000000") << c.nome;
  }
}

// Another workstation blocks the customer for new contracts while the
// confirmation is asked: the contract is written only while the customer,
// held, is still free of that block, so nothing is kept and the form stays.
TEST_F(MovNovConTeste, ClienteBloqueadoEmOutraEstacaoNaoGanhaContrato) {
  NoContrato(QStringLiteral("1"), [&](tMovNovCon& f) {
    EscolherEConfirmar(f, 6);
    Contabil(f);
    f.eMesBas->setText(QStringLiteral("7"));
    Digitar(Campo(f.Parcelas, 0, "eDatVen"), QStringLiteral("10/07/2026"));
    Campo(f.Parcelas, 0, "eQuaPre")->setText(QStringLiteral("12"));
    Campo(f.Parcelas, 0, "eValPre")->setText(QStringLiteral("1000"));
    dialogos.EsperarMensagem(QStringLiteral("Confirmando Contrato"), 1, [this] {
      OutraConexao()->ExecSQL("update cliente set bloparnovcon = 1 where cod = 1");
    });
    dialogos.EsperarMensagem(QStringLiteral("Verificar"), 1);
    f.BitBtn1->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(dialogos.Pedidos().back().titulo, QStringLiteral("Cliente Bloqueado para novos Contratos"));
    EXPECT_EQ(f.ModalResult(), 0);
    EXPECT_FALSE(f.property("vGerCon").toBool());
    f.bCancelar->click();
  });
  EXPECT_FALSE(conexao->InTransaction());
  EXPECT_EQ(Linhas("select (select count(*) from contrato)::text || (select count(*) from parcon) || "
                   "(select count(*) from receber) || (select count(*) from parrec)"),
            "0000");
}

// Two workstations selling property 6: the other one writes its contract
// while this form, which offered the property as free, is being confirmed.
// The writing waits for the other's lock, asks again under it and refuses
// with what now holds the property: nothing kept, the form left open as it
// was.  Then the other workstation's contract already committed before the
// click is refused the same way.
TEST_F(MovNovConTeste, ImovelVendidoEmOutraEstacaoRecusaOContrato) {
  const auto venderNaOutra = [&](TConexao& outra, int cod) {
    outra.ExecSQL("select cod from imovel where cod = 6 for update");
    outra.ExecSQL(QStringLiteral("insert into contrato (cod, numcon, codimo, tipcon, ativo, datinc) "
                                 "values (%1, %1, 6, 1, 1, '2026-06-16')").arg(cod));
    outra.ExecSQL(QStringLiteral("insert into concli (codcon, codcli, pordir, ativo) values (%1, 4, 100, 1)").arg(cod));
  };
  for (bool segurando : {true, false}) {
    Preparar("update contrato set ativo = 0");   // the first round's sale no longer holds the property
    std::unique_ptr<TConexao> outra = OutraConexao();
    const int cod = segurando ? 900 : 901;
    NoContrato(QStringLiteral("1"), [&](tMovNovCon& f) {
      EscolherEConfirmar(f, 6);
      ASSERT_EQ(f.lSit->text(), "Imóvel disponível");
      Contabil(f);
      f.eMesBas->setText(QStringLiteral("7"));
      Digitar(Campo(f.Parcelas, 0, "eDatVen"), QStringLiteral("10/07/2026"));
      Campo(f.Parcelas, 0, "eQuaPre")->setText(QStringLiteral("12"));
      Campo(f.Parcelas, 0, "eValPre")->setText(QStringLiteral("1000"));
      outra->StartTransaction();
      venderNaOutra(*outra, cod);
      dialogos.EsperarMensagem(QStringLiteral("Confirmando Contrato"), 1);
      dialogos.EsperarMensagem(QStringLiteral("Imóvel com contrato. Cliente: Dora"), 1);
      if (segurando) {
        EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao(QStringLiteral("OBSERVADOR-usuario3")),
                                           [&] { f.BitBtn1->click(); }));
      } else {
        outra->Commit();
        f.BitBtn1->click();
      }
      EXPECT_EQ(dialogos.Pendentes(), 0u) << segurando;
      EXPECT_EQ(f.ModalResult(), 0) << segurando;
      EXPECT_FALSE(f.property("vGerCon").toBool()) << segurando;
      EXPECT_EQ(f.lSit->text(), "Imóvel com contrato. Cliente: Dora") << segurando;
      EXPECT_EQ(Campo(f.Parcelas, 0, "eValPre")->text(), "1000") << segurando;
      f.bCancelar->click();
    });
    EXPECT_EQ(dialogos.Pedidos().back().titulo, QStringLiteral("Não foi possível Salvar o Contrato")) << segurando;
    // Only the other workstation's contract, with nothing of this one's.
    EXPECT_EQ(Linhas("select string_agg(cod::text, ' ' order by cod) from contrato"), segurando ? "900" : "900 901");
    EXPECT_EQ(Linhas("select (select count(*) from parcon)::text || (select count(*) from receber) || "
                     "(select count(*) from parrec) || (select count(*) from movplaco) || "
                     "(select count(*) from concli where codcli = 1)"),
              "00000");
  }
}

}  // namespace
