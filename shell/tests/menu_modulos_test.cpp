// test-label: gui
// The items of the main menu hidden or shown by the installation's modules:
// the module table, the separators that follow their items, the restaurant
// option, and the filter of unbuilt forms still having the last word.
#include "shell/menu_modulos.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <gtest/gtest.h>

#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/registro.h"
#include "shell/etapas_execucao.h"
#include "shell/etapas_inicio.h"
#include "shell/menu_principal.h"
#include "testsupport/modulos_teste.h"
#include "testsupport/pasta_teste.h"

namespace {
class tFormModulo : public TForm {
public:
  using TForm::TForm;
};

void RegistrarModulo(const char* classe) { RegistrarFormulario<tFormModulo>(QString::fromLatin1(classe)); }

class MenuModulosTeste : public ::testing::Test {
protected:
  void SetUp() override {
    pg_ = Pg;
    Pg.gCodUsuario = "1";   // access control off: every right granted
  }
  void TearDown() override {
    Pg = pg_;
  }
  tRegCliCad& Modulos() { return modulos_.Atual(); }
  // The bar as the start-up leaves it: built, the module table, the filter.
  void Iniciar() {
    barra = CriarMenuPrincipal(janela);
    AplicarModulosMenu(janela);
    OcultarMenus(*barra);
  }
  QAction* Acao(const QString& nome) const {
    if (auto* m = barra->findChild<QMenu*>(nome)) return m->menuAction();
    return barra->findChild<QAction*>(nome);
  }
  bool Visivel(const QString& nome) const {
    QAction* a = Acao(nome);
    EXPECT_NE(a, nullptr) << nome.toStdString();
    return a && a->isVisible();
  }
  void Restaurante(bool ligado) {
    GravarValorIni("\\ini\\config.ini", "Instalacao." + QString::number(EmpresaAtual), "Restaurante", ligado ? "1" : "0");
  }

  PastaTeste pasta;
  QMainWindow janela;
  QMenuBar* barra = nullptr;
  ModulosTeste modulos_;
  tPg pg_;
};

TEST_F(MenuModulosTeste, OsNomesQueATabelaUsaExistemUmaVezCada) {
  barra = CriarMenuPrincipal(janela);
  const char* nomes[] = {"ConsignaoVendas1", "PadPar", "PlaCon", "N3", "Faturamento", "CadFat2", "ConNotFis",
                         "VendaMesa1", "Orcamento1", "N10", "Insumos2", "Mercadoria1", "Vendedor1", "Vendas1",
                         "Comisses1", "Romaneio1", "miConOrc", "miFinSepCom", "miFinComPreSer", "ListadeMercadorias1",
                         "Producao", "mRelComIns", "SepProducao", "CadProducao", "AluApa", "Apa", "Hotel1", "Reserva",
                         "SepHot1", "TipApa", "VenderProduto2", "Academia", "Academia2", "SepAcademia", "MenFis",
                         "Duplicata1", "N13"};
  for (const char* nome : nomes) {
    const QString n = QString::fromLatin1(nome);
    EXPECT_EQ(barra->findChildren<QMenu*>(n).size() + barra->findChildren<QAction*>(n).size(), 1) << nome;
  }
  EXPECT_TRUE(Acao("N13")->isSeparator());
  EXPECT_EQ(Acao("Orcamento1")->text(), "Vendas");
  EXPECT_EQ(Acao("miConOrc")->parent(), barra->findChild<QMenu*>("Configuraes1"));
  // No two components of the bar share a name.
  QSet<QString> vistos;
  for (QObject* o : barra->findChildren<QObject*>()) {
    if (o->objectName().isEmpty() || o->objectName().startsWith("qt_") || !AcaoDoItem(o)) continue;
    EXPECT_FALSE(vistos.contains(o->objectName())) << o->objectName().toStdString();
    vistos.insert(o->objectName());
  }
}

TEST_F(MenuModulosTeste, SemVendasOsItensComerciaisSomemMesmoComOFormularioPronto) {
  RegistrarModulo("tcadVen");
  RegistrarModulo("tcadMer");
  RegistrarModulo("tmovComVen2");
  Modulos().Vendas = false;
  Iniciar();
  for (const char* nome : {"Vendedor1", "Mercadoria1", "Vendas1", "Comisses1", "miConOrc", "ListadeMercadorias1"})
    EXPECT_FALSE(Visivel(nome)) << nome;
  EXPECT_FALSE(Acao("ListadeMercadorias1")->isEnabled());
  EXPECT_FALSE(Visivel("N10"));
  EXPECT_FALSE(Visivel("miFinSepCom"));

  // A form registered later does not bring back what the module hid.
  RegistrarModulo("tcadOrc");
  FiltrarItensSemFormulario(*barra);
  EXPECT_FALSE(Visivel("Vendas1"));
  EXPECT_FALSE(Visivel("Vendedor1"));
}

TEST_F(MenuModulosTeste, ComVendasOsItensFicam) {
  RegistrarModulo("tcadVen");
  Modulos().Vendas = true;
  Iniciar();
  EXPECT_TRUE(Visivel("Vendedor1"));
  EXPECT_TRUE(Visivel("N10"));
  EXPECT_TRUE(Visivel("ListadeMercadorias1"));
  EXPECT_TRUE(Acao("ListadeMercadorias1")->isEnabled());
}

TEST_F(MenuModulosTeste, ComissaoDePrestadorSoComMaoDeObra) {
  RegistrarModulo("tmovComPreSer");
  Modulos().Vendas = true;
  Iniciar();
  EXPECT_FALSE(Visivel("miFinComPreSer"));
  FiltrarItensSemFormulario(*barra);
  EXPECT_FALSE(Visivel("miFinComPreSer"));

  QMainWindow outra;
  Modulos().MaoObrPedSai = true;
  barra = CriarMenuPrincipal(outra);
  AplicarModulosMenu(outra);
  OcultarMenus(*barra);
  EXPECT_TRUE(Visivel("miFinComPreSer"));
}

// A module showing an item never shows a form that is not built.
TEST_F(MenuModulosTeste, RestauranteMostraVendaMesaSoQuandoOFormularioExiste) {
  Restaurante(true);
  Modulos().Vendas = true;
  Iniciar();
  EXPECT_FALSE(Visivel("VendaMesa1"));   // TMovVenRes not built yet
  EXPECT_EQ(Acao("VendaMesa1")->shortcut(), QKeySequence("Ctrl+V"));
  EXPECT_TRUE(Acao("Orcamento1")->shortcut().isEmpty());

  RegistrarModulo("TMovVenRes");
  FiltrarItensSemFormulario(*barra);
  EXPECT_TRUE(Visivel("VendaMesa1"));
}

TEST_F(MenuModulosTeste, SemRestauranteVendaMesaSomeEVendasGuardaOAtalho) {
  RegistrarModulo("TMovVenRes");
  Restaurante(false);
  Modulos().Vendas = true;
  Iniciar();
  EXPECT_FALSE(Visivel("VendaMesa1"));
  EXPECT_EQ(Acao("Orcamento1")->shortcut(), QKeySequence("Ctrl+V"));
  EXPECT_FALSE(InstalacaoRestaurante());
  Restaurante(true);
  EXPECT_TRUE(InstalacaoRestaurante());
}

TEST_F(MenuModulosTeste, HotelEAcademiaDesligados) {
  RegistrarModulo("TmovVenMer");
  Iniciar();
  for (const char* nome : {"Apa", "TipApa", "Hotel1", "SepHot1", "Academia", "Academia2", "SepAcademia", "Producao",
                           "CadProducao", "SepProducao"})
    EXPECT_FALSE(Visivel(nome)) << nome;
  EXPECT_FALSE(Acao("VenderProduto2")->isEnabled());
}

TEST_F(MenuModulosTeste, AcademiaTiraOF9DeReceberConta) {
  Modulos().Academia = true;
  barra = CriarMenuPrincipal(janela);
  QAction* receber = Acao("ReceberConta1");
  ASSERT_NE(receber, nullptr);
  ASSERT_EQ(receber->shortcut(), QKeySequence("F9"));
  AplicarModulosMenu(janela);
  EXPECT_TRUE(receber->shortcut().isEmpty());
}

TEST_F(MenuModulosTeste, SemNotaFiscalSomemFaturamentoEConfiguracao) {
  RegistrarModulo("TCadPesVol");
  RegistrarModulo("TRelNotFis");
  Modulos().NotaFiscal = false;
  Iniciar();
  EXPECT_FALSE(Visivel("Faturamento"));
  EXPECT_FALSE(Visivel("CadFat2"));
  EXPECT_FALSE(Visivel("ConNotFis"));
}

// N13 goes with "Orçamento", "Duplicata" and "Nota Fiscal" of the settings
// menu, whatever hid them before; the modules hide two of them.
TEST_F(MenuModulosTeste, N13SomeQuandoOsTresItensEstaoOcultos) {
  struct Caso {
    bool orcamento, duplicata, notaFiscal;   // visible before the module table
    bool vendas, nf;
    bool n13;
  };
  const Caso casos[] = {
      {false, false, false, true, true, false},
      {true, false, false, true, true, true},
      {false, true, false, true, true, true},
      {false, false, true, true, true, true},
      {true, false, true, false, false, false},   // the modules hide "Orçamento" and "Nota Fiscal"
      {true, true, true, false, false, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.orcamento << c.duplicata << c.notaFiscal << c.vendas << c.nf);
    QMainWindow j;
    Modulos().Vendas = c.vendas;
    Modulos().NotaFiscal = c.nf;
    barra = CriarMenuPrincipal(j);
    Acao("miConOrc")->setVisible(c.orcamento);
    Acao("Duplicata1")->setVisible(c.duplicata);
    Acao("ConNotFis")->setVisible(c.notaFiscal);
    AplicarModulosMenu(j);
    EXPECT_EQ(Acao("N13")->isVisible(), c.n13);
  }
}

// N3 goes with "Padrão de Parcelas" and "Plano de Contas".
TEST_F(MenuModulosTeste, N3SomeComPadraoDeParcelasEPlanoDeContas) {
  struct Caso {
    bool padraoParcela, planoContas;
    bool n3;
  };
  for (const Caso& c : {Caso{false, false, false}, Caso{false, true, true}, Caso{true, false, true}}) {
    SCOPED_TRACE(testing::Message() << c.padraoParcela << c.planoContas);
    QMainWindow j;
    Modulos().PadraoParcela = c.padraoParcela;
    barra = CriarMenuPrincipal(j);
    Acao("PlaCon")->setVisible(c.planoContas);
    AplicarModulosMenu(j);
    EXPECT_EQ(Acao("N3")->isVisible(), c.n3);
    EXPECT_EQ(Acao("PadPar")->isVisible(), c.padraoParcela);
  }
}

TEST_F(MenuModulosTeste, MenuFiscalSoComContabil) {
  RegistrarModulo("TMovPisCof");
  barra = CriarMenuPrincipal(janela);
  ASSERT_TRUE(Visivel("MenFis"));
  OcultarMenuFiscal(janela);
  EXPECT_FALSE(Visivel("MenFis"));

  QMainWindow outra;
  Modulos().ModContabil = true;
  barra = CriarMenuPrincipal(outra);
  OcultarMenuFiscal(outra);
  EXPECT_TRUE(Visivel("MenFis"));
}

TEST_F(MenuModulosTeste, OGanchoDaInicializacaoAplicaATabela) {
  const EtapasInicio anteriores = EtapasInicioAtuais();
  EtapasInicioAtuais() = EtapasInicio{};
  InstalarEtapasExecucao();
  Modulos().Vendas = false;
  barra = CriarMenuPrincipal(janela);
  ExecutarEtapa(EtapasInicioAtuais().ParametrosModulos, janela);
  EtapasInicioAtuais() = anteriores;
  EXPECT_FALSE(Visivel("Vendas1"));
}

TEST_F(MenuModulosTeste, JanelaSemMenuNaoFalha) {
  QMainWindow vazia;
  EXPECT_NO_THROW(AplicarModulosMenu(vazia));
  EXPECT_NO_THROW(OcultarMenuFiscal(vazia));
}
}  // namespace
