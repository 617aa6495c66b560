// test-label: db
// The product register's other operations as a person reaches them from
// its menu: the purchases tab and the quick purchase, the brand and section
// filter, the change marks, prices by quantity sold, the price lists and a
// report plug-in whose library is missing.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPicture>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <vector>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/auxiliar_campo_padrao.h"
#include "foundation/geral/fin_ger.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/registro.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbgrid_modelo.h"
#include "masterdata/products/cadmer.h"
#include "masterdata/products/tests/banco_produtos.h"
#include "reports/engine/rsof1.h"
#include "testsupport/saida_gravada.h"

namespace {

class CadMerOperacoes : public RegistroProdutosTeste {
protected:
  void SetUp() override {
    RegistroProdutosTeste::SetUp();
    if (HasFatalFailure()) return;
    estoqueAnterior = CodEstoqueAtual;
    CodEstoqueAtual = 1;
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 6, 10), QTime(10, 0)); });
    Exec("insert into secmer (cod, secmer, tip) values (1, 'Confecção', 0), (2, 'Calçados', 0)");
    CarregarSecoes();
    Exec("insert into marca (cod, mar) values (7, 'Acme'), (8, 'Zeta')");
    Exec("insert into mercador (cod, codbar, mer, uni, codsecmer, codmar, ativo, filtro, valven, valcus) values "
         "(1, '100', 'Camisa', 'UN', 1, 7, 1, 0, 50, 20), (2, '200', 'Sapato', 'PR', 2, 7, 1, 0, 90, 40), "
         "(3, '300', 'Bota', 'PR', 2, 8, 1, 0, 120, 60)");
    Exec("insert into iteest (codest, codmer, estest, estatu) values (1, 1, 0, 0), (1, 2, 0, 0)");
    Exec("insert into forneced (cod, fan) values (4, 'Tecelagem')");
    Exec("insert into cadastro (cod, cad) values (1, 'CadPedEnt'), (2, 'RelComMer')");
    Exec("insert into acesso (codusu, codcad, lib) values (1, 1, 1), (1, 2, 1)");
  }
  void TearDown() override {
    CodEstoqueAtual = estoqueAnterior;
    Relogio::DefinirAgora({});
    RegistroProdutosTeste::TearDown();
  }
  QString Valor(const char* sql) { return ExecutarMeu(QString::fromUtf8(sql)).Texto(0, 0); }
  static QString Referencias(tcadMer& f) {
    QStringList r;
    for (f.p->First(); !f.p->Eof(); f.p->Next()) r << f.p->FieldByName("CodBar")->AsString().trimmed();
    return r.join(' ');
  }
  // The quick purchase panel typed and confirmed.
  void DigitarCompra(const char* fornecedor, const char* qtde, const char* valor, const char* pedido) {
    dialogos.EsperarModal("fInsCom", [=](QWidget& w) {
      EXPECT_EQ(w.findChild<QLineEdit*>("eDatCom")->text(), "10/06/2026") << "today's date";
      w.findChild<QLineEdit*>("eCodForCom")->setText(fornecedor);
      w.findChild<QLineEdit*>("eQuaCom")->setText(qtde);
      w.findChild<QLineEdit*>("eValCom")->setText(valor);
      w.findChild<QLineEdit*>("eNumPedCom")->setText(pedido);
      w.findChild<QPushButton*>("bConCom")->click();
      return int(mrNone);
    });
  }
  tcadMer& NoProduto(const char* referencia) {
    tcadMer& f = AbrirRegistro();
    EXPECT_TRUE(f.p->Locate("CodBar", referencia));
    return f;
  }
  int estoqueAnterior = 0;
};

TEST_F(CadMerOperacoes, InserirCompraDuasVezesUmCabecalhoEAbaMostraAsCompras) {
  tcadMer& f = NoProduto("100");
  f.findChild<QAction*>("Compras1")->trigger();
  ASSERT_EQ(f.findChild<QTabWidget*>("pc")->currentWidget()->objectName(), "tsCom");
  EXPECT_TRUE(f.qCom->Active());
  EXPECT_TRUE(f.qCom->IsEmpty()) << "a product never bought";
  QAction* inserir = f.findChild<QAction*>("InserirCompra1");
  ASSERT_TRUE(inserir->isVisible());
  DigitarCompra("4", "3", "10,50", "77");
  inserir->trigger();
  DigitarCompra("4", "2", "4", "77");
  inserir->trigger();
  EXPECT_EQ(Valor("select count(*) || '/' || round(sum(valbru), 2) from pedent"), "1/39.50");
  EXPECT_EQ(Valor("select count(*) from itepeden where codmer = 1"), "2");
  EXPECT_EQ(Valor("select round(estest, 2) from iteest where codest = 1 and codmer = 1"), "5.00");
  ASSERT_EQ(f.qCom->RecordCount(), 2) << "the tab follows the purchase";
  EXPECT_EQ(f.qCom->FieldByName("fan")->AsString().trimmed(), "Tecelagem");
  EXPECT_EQ(f.qCom->FieldByName("numped")->AsString().trimmed(), "77");
  EXPECT_EQ(f.qCom->FieldByName("fan")->DisplayLabel, "Fornecedor");
  EXPECT_FALSE(f.qCom->FieldByName("estest")->Visible);
}

TEST_F(CadMerOperacoes, CompraSemEstoqueNoLocalNaoApareceNaAba) {
  Exec("insert into pedent (cod, dat, codfor, numped) values (9, '2026-05-01', 4, '1')");
  Exec("insert into itepeden (codped, codmer, qua, val) values (9, 3, 1, 60)");
  tcadMer& f = NoProduto("300");
  f.findChild<QAction*>("Compras1")->trigger();
  EXPECT_TRUE(f.qCom->IsEmpty()) << "the product has no stock row at the current location";
  Exec("insert into iteest (codest, codmer, estest, estatu) values (1, 3, 1, 1)");
  f.p->Prior();
  f.p->Next();
  ASSERT_EQ(f.p->FieldByName("CodBar")->AsString().trimmed(), "300");
  EXPECT_EQ(f.qCom->RecordCount(), 1) << "refreshed on the change of product";
}

TEST_F(CadMerOperacoes, FiltroDeMarcaESecaoAteRemover) {
  tcadMer& f = AbrirRegistro();
  ASSERT_EQ(Referencias(f), "100 200 300");
  dialogos.EsperarModal("fFilMer", [](QWidget& w) {
    auto* marca = w.findChild<QLineEdit*>("eCodMarFil");
    marca->setText("7");
    emit marca->editingFinished();
    EXPECT_EQ(w.findChild<QLabel*>("lMarFil")->text(), "Acme");
    w.findChild<QLineEdit*>("eCodSecFil")->setText("2");
    w.findChild<QPushButton*>("bConFil")->click();
    return int(mrNone);
  });
  f.findChild<QAction*>("Marca1")->trigger();
  EXPECT_EQ(Referencias(f), "200");
  f.findChild<QAction*>("RemoverFiltro1")->trigger();
  EXPECT_EQ(Referencias(f), "100 200 300");
}

TEST_F(CadMerOperacoes, MarcasDeAlteracaoEmVermelhoAteTirar) {
  Exec("update mercador set dataltvalcus = '2026-06-01' where cod = 2");
  tcadMer& f = AbrirRegistro();
  dialogos.EsperarMensagem("Você clicou em usar lista", 1);
  f.Lista1->trigger();   // the list on screen
  QCoreApplication::processEvents();
  auto linha = [&f](const char* referencia) {
    EXPECT_TRUE(f.p->Locate("CodBar", referencia));
    return f.DBGrid1->Modelo()->LinhaAtual();
  };
  const int alterada = linha("200"), outra = linha("100");
  ASSERT_GE(alterada, 0);
  ASSERT_GE(outra, 0);
  EXPECT_FALSE(f.LinhaMarcada(alterada)) << "not while the item is unticked";
  f.findChild<QAction*>("ExibirMarcasAlteracao1")->trigger();
  EXPECT_FALSE(f.LinhaMarcada(outra));
  EXPECT_TRUE(f.LinhaMarcada(alterada));
  dialogos.EsperarMensagem("Confirmar tirar marca de Alteração do Valor de Custo?", 2);
  f.findChild<QAction*>("TirarMarcasAlteracao1")->trigger();
  EXPECT_TRUE(f.LinhaMarcada(linha("200"))) << "Não keeps them";
  dialogos.EsperarMensagem("Confirmar tirar marca de Alteração do Valor de Custo?", 1);
  f.findChild<QAction*>("TirarMarcasAlteracao1")->trigger();
  EXPECT_FALSE(f.LinhaMarcada(linha("200")));
  EXPECT_EQ(Valor("select count(*) from mercador where dataltvalcus is not null"), "0");
}

TEST_F(CadMerOperacoes, PrecoPorQuantidadeSoComAOpcaoEditaAMesmaQuantidade) {
  EXPECT_FALSE(AbrirRegistro().findChild<QAction*>("PrecoQuantidadeVendida1")->isVisible());
  GravarValorIni("\\ini\\config.ini", "Instalacao." + QString::number(EmpresaAtual), "PrecoQuantidadeVendida", "1");
  tcadMer& f = NoProduto("200");
  f.findChild<QAction*>("PrecoQuantidadeVendida1")->trigger();
  auto digitar = [this](const char* qtde, const char* valor) {
    dialogos.EsperarModal("fPreQuaVen", [=](QWidget& w) {
      w.findChild<QLineEdit*>("eQuaPreQua")->setText(qtde);
      w.findChild<QLineEdit*>("eValPreQua")->setText(valor);
      w.findChild<QPushButton*>("bConPreQua")->click();
      return int(mrNone);
    });
  };
  auto* inserir = f.findChild<QPushButton*>("bInsPreQua");
  digitar("10", "80");
  inserir->click();
  digitar("10", "75,5");
  inserir->click();
  digitar("20", "");
  inserir->click();
  EXPECT_EQ(Valor("select string_agg(codbar || ':' || round(quaven) || '=' || round(valven, 2), ',') from preporquaven"),
            "200:10=75.50");
  ASSERT_EQ(f.qPreQua->RecordCount(), 1);
  EXPECT_EQ(f.qPreQua->FieldByName("valven")->DisplayText(), "75,50");
  EXPECT_EQ(f.qPreQua->FieldByName("quaven")->DisplayLabel, "Quantidade");
  f.findChild<QPushButton*>("bExcPreQua")->click();
  EXPECT_EQ(Valor("select count(*) from preporquaven"), "0");
}

TEST_F(CadMerOperacoes, ListaDePrecosDoVendedorEDoGerente) {
  struct Caso {
    const char* item;
    bool mostraCusto;
  };
  for (const Caso& c : {Caso{"Vendedor1", false}, Caso{"Gerente1", true}}) {
    tcadMer& f = AbrirRegistro();
    SaidasGravadas gravadas;
    QStringList textos;
    dialogos.EsperarModal("tRelSof1", [&textos](QWidget& w) {
      static const QRegularExpression texto("^texto \\d+ \\d+ \"(.*)\"");
      for (const QPicture& pagina : static_cast<tRelSof1&>(w).Paginas())
        for (const QString& l : SaidasGravadas::Ler(pagina))
          if (const auto m = texto.match(l); m.hasMatch()) textos << m.captured(1).trimmed();
      return int(mrOk);
    });
    f.findChild<QAction*>(c.item)->trigger();
    const QString todos = textos.join('|');
    for (const char* esperado : {"100", "Camisa", "200", "Sapato", "300", "Bota"})
      EXPECT_TRUE(textos.contains(esperado)) << c.item << " " << esperado << " in " << todos.toStdString();
    EXPECT_EQ(textos.contains("Vlr. Custo"), c.mostraCusto) << c.item;
    EXPECT_EQ(textos.indexOf("100") < textos.indexOf("300"), true) << "in the list's order";
  }
}

TEST_F(CadMerOperacoes, RelatorioDeBibliotecaAusenteDizONomeDoArquivo) {
  EXPECT_FALSE(AbrirRegistro().findChild<QAction*>("mproRelComMer_RelPro")->isVisible()) << "library not listed";
  GravarValorIni("\\ini\\config.ini", "PluginsRelatorio", "RelPro", "Relatorios1");
  tcadMer& f = AbrirRegistro();
  QAction* item = f.findChild<QAction*>("mproRelComMer_RelPro");
  ASSERT_TRUE(item->isVisible());
  dialogos.EsperarMensagem("Arquivo RelPro.dll não pôde ser acessado", 1);
  item->trigger();
}

// The label form as the register reaches it by name: what it holds when
// asked to print.
class EtiquetasFalsasCadMer : public TForm {
  Q_OBJECT
public:
  explicit EtiquetasFalsasCadMer(QWidget* dono) : TForm(dono) {
    setObjectName(QStringLiteral("relEtiMer"));
    cbTipEti = new QComboBox(this);
    cbTipEti->setObjectName(QStringLiteral("cbTipEti"));
    cbTipEti->addItem(QStringLiteral("Da própria etiqueta"));
    lbMer = new QListWidget(this);
    lbMer->setObjectName(QStringLiteral("lbMer"));
    eIniEti = new QLineEdit(this);
    eIniEti->setObjectName(QStringLiteral("eIniEti"));
    ++criadas;
    ++vivas;
  }
  ~EtiquetasFalsasCadMer() override { --vivas; }
  Q_INVOKABLE void SomarQtdeEtiqueta() { somou = true; }
  Q_INVOKABLE void Imprimir() {
    QStringList tipos;
    for (int i = 0; i < cbTipEti->count(); ++i) tipos << cbTipEti->itemText(i);
    impressa = {tipos.join(u'|'), cbTipEti->currentText(), property("vTipEti").toString(), eIniEti->text(),
                somou ? QStringLiteral("somou") : QStringLiteral("-"),
                lbMer->count() == 1 && lbMer->item(0)->checkState() == Qt::Checked ? lbMer->item(0)->text()
                                                                                    : QStringLiteral("?")};
  }
  QComboBox* cbTipEti;
  QListWidget* lbMer;
  QLineEdit* eIniEti;
  bool somou = false;
  static inline QStringList impressa;
  static inline int criadas = 0;
  static inline int vivas = 0;
};

class EtiquetaAvulsaCadMer : public CadMerOperacoes {
protected:
  void SetUp() override {
    CadMerOperacoes::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulario<EtiquetasFalsasCadMer>("tRelEtiMer");
    EtiquetasFalsasCadMer::impressa.clear();
    EtiquetasFalsasCadMer::criadas = 0;
    Exec("update mercador set desfor = 'CAM-01', valven = 1234.5 where cod = 1");
  }
  // The panel as it opens, then what the person does in it.
  void Painel(const std::function<void(QWidget&)>& acao) {
    dialogos.EsperarModal("fEtiAvu", [acao](QWidget& w) {
      acao(w);
      return int(mrNone);
    });
  }
};

TEST_F(EtiquetaAvulsaCadMer, UmaEtiquetaComOTipoEscolhidoImpressaSemMostrarOFormulario) {
  GravarValorIni("\\ini\\EtiMer.ini", "Tipos", "Gondola", "1");
  GravarValorIni("\\ini\\EtiMer.ini", "Tipos", "Cabide", "2");
  RegCli.Cadastro[EmpresaAtual].CadMer_Padrao = RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = false;
  tcadMer& f = NoProduto("100");
  auto* botao = f.findChild<QPushButton*>("bEtiAvu");
  ASSERT_TRUE(botao->isVisibleTo(&f));
  Painel([](QWidget& w) {
    auto* tipos = w.findChild<QComboBox*>("cbTipEtiAvu");
    EXPECT_EQ(tipos->count(), 2);
    EXPECT_EQ(tipos->currentIndex(), -1) << "two layouts: none chosen";
    EXPECT_FALSE(w.findChild<QLineEdit*>("eTamEtiAvu")->isVisibleTo(&w)) << "no sizes nor colours";
    tipos->setCurrentIndex(1);
    w.findChild<QLineEdit*>("eQuaEtiAvu")->setText("3");
    w.findChild<QPushButton*>("bConEtiAvu")->click();
  });
  botao->click();
  ASSERT_EQ(EtiquetasFalsasCadMer::impressa.size(), 6);
  EXPECT_EQ(EtiquetasFalsasCadMer::impressa[0], "Gondola|Cabide");
  EXPECT_EQ(EtiquetasFalsasCadMer::impressa[1], "Cabide");
  EXPECT_EQ(EtiquetasFalsasCadMer::impressa[2], "0");
  EXPECT_EQ(EtiquetasFalsasCadMer::impressa[3], "Iniciar");
  EXPECT_EQ(EtiquetasFalsasCadMer::impressa[4], "somou");
  EXPECT_EQ(EtiquetasFalsasCadMer::impressa[5],
            "1\t3\t100\tCamisa\tUN\t  1.234,50\t\t\t\t\t\t\t\t\t\tAcme\t\t\t\tCAM-01\t\t\t");
  EXPECT_EQ(EtiquetasFalsasCadMer::vivas, 0) << "freed after printing";
}

TEST_F(EtiquetaAvulsaCadMer, TamanhoECorDaGradeUmTipoEscolhidoECancelarNaoImprime) {
  GravarValorIni("\\ini\\EtiMer.ini", "Tipos", "Gondola", "1");
  RegCli.Cadastro[EmpresaAtual].CadMer_Padrao = RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = true;
  Exec("update mercador set codpad = 'AZ', codtam = 'M' where cod = 1");
  tcadMer& f = NoProduto("100");
  Painel([](QWidget& w) {
    EXPECT_EQ(w.findChild<QComboBox*>("cbTipEtiAvu")->currentText(), "Gondola") << "the only layout";
    EXPECT_TRUE(w.findChild<QLineEdit*>("eTamEtiAvu")->isVisibleTo(&w));
    EXPECT_EQ(w.findChild<QLineEdit*>("eTamEtiAvu")->text(), "M");
    EXPECT_EQ(w.findChild<QLineEdit*>("eCorEtiAvu")->text(), "AZ");
    w.findChild<QPushButton*>("bCanEtiAvu")->click();
  });
  f.findChild<QPushButton*>("bEtiAvu")->click();
  EXPECT_EQ(EtiquetasFalsasCadMer::criadas, 0);
  // "Tamanho:" and "Cor:" are look-ups (F3): the size answers its own text,
  // the colour its code with its name beside it.
  Exec("insert into tamanho (tam, ord) values ('G', 3)");
  Exec("insert into padmer (cod, padmer) values ('AZ', 'Azul'), ('VM', 'Vermelho')");
  const AuxiliaresCampo antes = InstalarAuxiliaresCampo({});
  InstalarAuxiliaresCampoPadrao();   // as the program's start installs them
  QString nomeCor, tituloPainel;
  std::vector<QString> pesquisas;
  dialogos.EsperarModal("fEtiAvu", [&](QWidget& w) {
    tituloPainel = w.windowTitle();
    for (auto [campo, procurado] : {std::pair{"eTamEtiAvu", "G"}, std::pair{"eCorEtiAvu", "V"}}) {
      dialogos.EsperarModal("FinGer", [&, procurado](QWidget& busca) {
        pesquisas.push_back(busca.windowTitle());
        QTest::keyClicks(static_cast<TFinGer&>(busca).eFind, QString::fromLatin1(procurado));
        return int(mrOk);
      });
      auto* e = w.findChild<QLineEdit*>(QLatin1String(campo));
      e->setFocus();
      QTest::keyClick(e, Qt::Key_F3);
    }
    nomeCor = w.findChild<QLabel*>("lPadEtiAvu")->text();
    w.findChild<QPushButton*>("bConEtiAvu")->click();
    return int(mrNone);
  });
  f.findChild<QPushButton*>("bEtiAvu")->click();
  InstalarAuxiliaresCampo(antes);
  EXPECT_EQ(tituloPainel, "Imprimir Etiqueta");
  EXPECT_EQ(pesquisas.size(), 2u) << "F3 opened both look-ups";
  EXPECT_EQ(nomeCor, "Vermelho");
  ASSERT_EQ(EtiquetasFalsasCadMer::impressa.size(), 6);
  const QStringList campos = EtiquetasFalsasCadMer::impressa[5].split(u'\t');
  EXPECT_EQ(campos.value(12), "VM");
  EXPECT_EQ(campos.value(14), "G");
}

}  // namespace

#include "cadmer_operacoes_test.moc"
