// test-label: db
// "Estoque das Filiais" from the product register: the branches of
// \ini\ip.ini by the kind of their source, the pivot per colour, branch and
// size, the sales of each company in a period, the quantities in
// production and the charts.
#include <gtest/gtest.h>

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPieSeries>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "business/grade_celulas.h"
#include "business/secoes.h"
#include "foundation/db/conexao.h"
#include "foundation/erros.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/ui/registro.h"
#include "inventory/counts/tests/banco_balanco.h"
#include "inventory/queries/movestfil.h"
#include "inventory/registro.h"
#include "masterdata/products/cadmer.h"
#include "masterdata/products/registro.h"
#include "testsupport/cluster_teste.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

// CAM in sizes P and G (colour Azul), BLU without colour or size; stock at
// the current location 3 (10, 5, 4) and at location 5 (CAM P 7); a branch
// stock table estoque3 (CAM G 9).
class EstoqueFiliaisForm : public BalancoBanco {
protected:
  void SetUp() override {
    BalancoBanco::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("TmovEstFil"))) RegistrarFormulariosEstoque();
    empresaAnterior_ = RegCli.Cadastro[EmpresaAtual];
    secoesAnteriores_ = SecoesProdutoAcabado;
    Preparar("insert into tamanho (tam, ord) values ('P', 1), ('M', 2), ('G', 3);"
             "insert into padmer (cod, padmer) values ('01', 'Azul');"
             "insert into iteest (codest, codmer, estest, estatu) values (5, 1, 7, 7);"
             "create table estoque3 (codmer integer, estest numeric);"
             "insert into estoque3 values (2, 9);"
             "create table x (a integer)");
  }
  void TearDown() override {
    RegCli.Cadastro[EmpresaAtual] = empresaAnterior_;
    SecoesProdutoAcabado = secoesAnteriores_;
    BalancoBanco::TearDown();
  }
  void Filiais(const QByteArray& texto) {
    QFile f(ResolverCaminho(QStringLiteral("\\ini\\ip.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto);
  }
  std::unique_ptr<TmovEstFil> Abrir(const QString& referencia) {
    std::unique_ptr<TmovEstFil> f(qobject_cast<TmovEstFil*>(CriarFormulario(QStringLiteral("TmovEstFil"))));
    EXPECT_NE(f, nullptr);
    if (f) f->setProperty("eCodMer", referencia);
    return f;
  }
  // The visible grid: "colour|branch|size cells...|Total" per row, the
  // titles first.
  static QStringList Grade(const QTableWidget* g) {
    QStringList linhas;
    QStringList titulos;
    for (int c = 0; c < g->columnCount(); ++c)
      if (!g->isColumnHidden(c)) titulos << Titulo(g, c).trimmed();
    linhas << titulos.join(u'|');
    for (int l = 0; l < g->rowCount(); ++l) {
      QStringList celulas;
      for (int c = 0; c < g->columnCount(); ++c)
        if (!g->isColumnHidden(c)) celulas << Celula(g, l, c).trimmed();
      linhas << celulas.join(u'|');
    }
    return linhas;
  }
  DialogosRoteiro dialogos;
  tRegCliCad empresaAnterior_;
  ListaSecoes secoesAnteriores_{};
};

TEST_F(EstoqueFiliaisForm, EachSourceKindReadsItsStock) {
  const struct {
    const char* fonte;
    QStringList grade;
  } casos[] = {
      {"3", {"Cor|Filial|P|G|Total", "Azul|Loja|10|5|15", "||10|5|15"}},
      {"5", {"Cor|Filial|P|Total", "Azul|Loja|7|7", "||7|7"}},
      {"Mercador", {"Cor|Filial|P|G|Total", "Azul|Loja|10|5|15", "||10|5|15"}},
      {"MERCADOR_X", {"Cor|Filial|P|G|Total", "Azul|Loja|10|5|15", "||10|5|15"}},
      {"estoque3", {"Cor|Filial|G|Total", "Azul|Loja|9|9", "||9|9"}},
      {"EsToQuE3", {"Cor|Filial|G|Total", "Azul|Loja|9|9", "||9|9"}},
      {"estoque3; drop table x", {"Cor|Filial|Total", "||0"}},
      {"estoque9", {"Cor|Filial|Total", "||0"}},
      {"10.0.0.7", {"Cor|Filial|Total", "||0"}},
      {"loja", {"Cor|Filial|Total", "||0"}},
  };
  for (const auto& c : casos) {
    Filiais(QByteArray("Loja=") + c.fonte + "\r\n");
    auto f = Abrir(QStringLiteral("CAM"));
    ASSERT_NE(f, nullptr);
    f->bAtu->click();
    EXPECT_EQ(Grade(f->sgGra), c.grade) << c.fonte;
  }
  EXPECT_EQ(Texto("select count(*) from pg_tables where tablename = 'x'"), "1");
}

TEST_F(EstoqueFiliaisForm, BranchesSortByColourThenBranchAndTheFirstSourceOfANameHolds) {
  Filiais("Norte=5\nLoja=3\nLoja=5\n");
  auto f = Abrir(QStringLiteral("CAM"));
  f->bAtu->click();
  // Both "Loja" lines read location 3: one colour and branch, added up.
  EXPECT_EQ(Grade(f->sgGra), QStringList({"Cor|Filial|P|G|Total", "Azul|Loja|20|10|30", "Azul|Norte|7||7",
                                          "||27|10|37"}));
}

TEST_F(EstoqueFiliaisForm, NoColourShowsSemCorUntilTheSalesAreRead) {
  RegCli.Cadastro[EmpresaAtual].CadMer_Padrao = false;
  Filiais("Loja=3\n");
  auto f = Abrir(QStringLiteral("BLU"));
  EXPECT_EQ(f->eMer->text(), "Blusa");
  f->bAtu->click();
  EXPECT_TRUE(f->sgGra->isColumnHidden(3));
  EXPECT_EQ(Celula(f->sgGra, 0, 3), "SEM COR");
  f->eDatIni->setText("01/03/2026");
  f->eDatFin->setText("10/03/2026");
  f->bAtu->click();
  EXPECT_EQ(Celula(f->sgGra, 0, 3), "");
  EXPECT_TRUE(f->VendasLidas());
}

TEST_F(EstoqueFiliaisForm, SoldQuantitiesGoToTheCompanyOfTheSameNameOnlyInsideAValidPeriod) {
  Preparar("insert into pedsai (cod, dat, codcat) values (1, '2026-03-05', 1), (2, '2026-03-05', 2), "
           "(3, '2026-02-01', 1);"
           "insert into itepedsa (codped, codmer, quaven, valven) values (1, 1, 2, 20), (1, 2, 1, 20), "
           "(2, 1, 3, 20), (3, 1, 50, 20)");
  Filiais("LOJA=3\nDesconhecida=5\n");
  auto f = Abrir(QStringLiteral("CAM"));
  f->eDatIni->setText("01/03/2026");
  f->eDatFin->setText("  /  /    ");
  f->bAtu->click();
  EXPECT_FALSE(f->VendasLidas()) << "no valid period: stock only";
  EXPECT_TRUE(f->Chart1->chart()->series().isEmpty());
  f->eDatFin->setText("10/03/2026");
  f->bAtu->click();
  ASSERT_EQ(Grade(f->sgGra), QStringList({"Cor|Filial|P|G|Total", "Azul|Desconhecida|7||7", "Azul|LOJA|10|5|15",
                                          "||17|5|22"}));
  const int p = 30, g = 31, total = f->ColunaTotal();
  EXPECT_EQ(Celula(f->sgIteVen, 1, p), "  2");
  EXPECT_EQ(Celula(f->sgIteVen, 1, g), "  1");
  EXPECT_EQ(Celula(f->sgIteVen, 1, total), "3");
  EXPECT_EQ(Celula(f->sgIteVen, 0, p), "");
  EXPECT_EQ(Celula(f->sgIteVen, 0, total), "0");
  // "Vendido por Filial": one slice per row; with sizes one more pie per row.
  ASSERT_EQ(f->Chart1->chart()->series().size(), 1);
  EXPECT_EQ(f->Chart1->chart()->title(), "Vendido por Filial");
  auto* pizza = qobject_cast<QPieSeries*>(f->Chart1->chart()->series().first());
  ASSERT_NE(pizza, nullptr);
  ASSERT_EQ(pizza->count(), 2);
  EXPECT_EQ(pizza->slices().at(1)->label(), "LOJA");
  EXPECT_EQ(pizza->slices().at(1)->value(), 3);
  const auto porTamanho = f->Chart1->parentWidget()->findChildren<QChartView*>(QStringLiteral("qt_grafico2"));
  ASSERT_EQ(porTamanho.size(), 1);
  EXPECT_EQ(porTamanho.first()->chart()->title(), "LOJA");
  auto* tamanhos = qobject_cast<QPieSeries*>(porTamanho.first()->chart()->series().first());
  ASSERT_EQ(tamanhos->count(), 2);
  EXPECT_EQ(tamanhos->slices().at(0)->label(), "P");
  EXPECT_EQ(tamanhos->slices().at(0)->value(), 2);
  // A second run draws the charts again, never beside the old ones.
  f->bAtu->click();
  EXPECT_EQ(f->Chart1->parentWidget()->findChildren<QChartView*>().size(), 3);
}

TEST_F(EstoqueFiliaisForm, InProductionPerSizeCountsStartedLessFinishedPerOrder) {
  RegCli.Cadastro[EmpresaAtual].Producao = true;
  Preparar("insert into transfer (cod, sitdes, codpedpro) values (1, 0, 10), (2, 2, 10), (3, 0, 11), (4, 2, 11), "
           "(5, 1, 12);"
           "insert into itetra (codtra, codmer, qua) values (1, 1, 6), (1, 1, 4), (2, 1, 4), "
           "(3, 1, 3), (4, 1, 5), (3, 2, 2), (5, 2, 40)");
  Filiais("Loja=3\n");
  auto f = Abrir(QStringLiteral("CAM"));
  f->bAtu->click();
  EXPECT_EQ(Celula(f->sgPro, 0, 30), "") << "only when asked";
  f->cbPro->setChecked(true);
  f->bAtu->click();
  EXPECT_EQ(Celula(f->sgPro, 0, 30), "   6");
  EXPECT_EQ(Celula(f->sgPro, 0, 31), "   2");
  // Without the production module nothing is read.
  RegCli.Cadastro[EmpresaAtual].Producao = false;
  f->bAtu->click();
  EXPECT_EQ(Celula(f->sgPro, 0, 30), "   0");
}

TEST_F(EstoqueFiliaisForm, ABranchDatabaseGivesTheStockOfTheReferencesFirstVariant) {
  const QString banco = nomeBanco + "_filial";
  ClusterTeste::DoAmbiente().Criar(banco);
  {
    TConexao filial;
    filial.Parametros = ParametrosTeste(banco);
    filial.Open();
    filial.ExecSQL("create table iteest (cod serial primary key, codest integer, codmer integer, estest numeric)");
    // The branch database keeps its stock at the company code of the branch (Loja: 1).
    filial.ExecSQL("insert into iteest (codest, codmer, estest) values (1, 1, 12), (1, 2, 99), (3, 1, 50)");
  }
  {
    const ParametrosConexao p = ParametrosTeste(banco);
    TIni servicos("\\ini\\servicos.ini");
    servicos.WriteString("BancoFilial", "Servidor", p.Servidor);
    servicos.WriteInteger("BancoFilial", "Porta", p.Porta);
    servicos.WriteString("BancoFilial", "Banco", p.Banco);
    servicos.WriteString("BancoFilial", "Usuario", p.Usuario);
    servicos.WriteString("BancoFilial", "Senha", p.Senha);
  }
  Filiais("Loja=\\\\servidor\\sistema\n");
  auto f = Abrir(QStringLiteral("CAM"));
  EXPECT_EQ(f->eCod->text(), "1");
  f->bAtu->click();
  EXPECT_EQ(Grade(f->sgGra), QStringList({"Cor|Filial|P|Total", "Azul|Loja|12|12", "||12|12"}));
  ClusterTeste::DoAmbiente().Remover(banco);
}

// The product register's "Estoque nas Filiais": refused without a branch
// file; with one, the form opens with the product's reference and writes
// the branches back when it closes.
TEST_F(EstoqueFiliaisForm, TheProductRegisterOpensItWithTheReference) {
  RegistrarFormulariosProdutos();
  RegistrarOperacoesProdutos();
  // The sections the product register lists, as loaded at start-up.
  Preparar("update mercador set filtro = 0; update secmer set tip = 0");
  RegCli.Cadastro[EmpresaAtual].Vendas = true;
  CarregarTiposSecao();
  std::unique_ptr<tcadMer> cadastro(qobject_cast<tcadMer*>(CriarFormulario(QStringLiteral("tcadMer"))));
  ASSERT_NE(cadastro, nullptr);
  cadastro->setProperty("MerIns", QStringLiteral("M"));
  cadastro->Show();
  QCoreApplication::processEvents();
  QAction* item = cadastro->findChild<QAction*>("EstoqueFiliais1");
  ASSERT_TRUE(item && item->isVisible());
  ASSERT_TRUE(cadastro->p->Locate("CodBar", "CAM"));
  const QString referencia = cadastro->ReferenciaAtual();
  ASSERT_EQ(referencia, "CAM");

  dialogos.EsperarMensagem("Arquivo ini\\ip.ini nao existe", 1);
  try {
    item->trigger();
  } catch (const tMeuErro& e) {
    EXPECT_TRUE(e.Silencioso());   // the person was told; the event loop drops it
  }
  EXPECT_EQ(dialogos.Pendentes(), 0u);

  Filiais("Loja=3\n");
  dialogos.EsperarModal("TmovEstFil", [&](QWidget& w) {
    auto& f = static_cast<TmovEstFil&>(w);
    EXPECT_EQ(f.eCodMer->text(), referencia);
    f.mFil->setPlainText("Loja=3\nNorte=5");
    f.Close();
    return int(mrOk);
  });
  item->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  QFile gravado(ResolverCaminho(QStringLiteral("\\ini\\ip.ini")));
  ASSERT_TRUE(gravado.open(QIODevice::ReadOnly));
  EXPECT_TRUE(gravado.readAll().endsWith("Loja=3\nNorte=5"));
  RemoverOperacoesProdutos();
}

}  // namespace
