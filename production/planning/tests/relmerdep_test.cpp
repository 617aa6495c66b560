// test-label: db
// "Produção > Relatórios > Mercadorias Dependentes": the products that use an
// input, level by level, indented, with the level limit and a composition
// that contains itself; the right a fresh installation leaves to grant.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>

#include "foundation/geral/edit_find.h"
#include "production/planning/relmerdep.h"
#include "production/planning/tests/banco_relatorios_requisicao.h"

namespace {

const QStringList kMenuRelMerDep = {"Produção", "Relatórios", "Mercadorias Dependentes"};

// Input B (2) goes into D (4) by "Corte", D into A (1) by "Costura"; A's
// composition also takes C (3) directly.
class RelMerDepForm : public RelatoriosRequisicaoBanco {
protected:
  void SetUp() override {
    RelatoriosRequisicaoBanco::SetUp();
    if (HasFatalFailure()) return;
    Direito(QStringLiteral("RelMerDep"), true);
    SaidaEmArquivo("RelMerDep.ini");
    Preparar(
        "insert into mercador (cod, codbar, mer, uni) values (4, 'DDD', 'Produto D', 'UN');"
        "insert into opepro (cod, opepro) values (5, 'Corte'), (6, 'Costura');"
        "insert into commer (codmermas, codmersla, qua, codopepromer) values "
        "(4, 2, 2.5, 5), (1, 4, 1, 6), (1, 3, 3, 6)");
  }
  QByteArray Relatorio(const QString& insumo, const QString& nivel) {
    return Rodar<TRelMerDep>(kMenuRelMerDep, [&](TRelMerDep& f) {
             f.eCodMer->SetText(insumo);
             f.eNiv->setText(nivel);
           }, [](TRelMerDep& f) { f.bPes->click(); }).value(0);
  }
};

TEST_F(RelMerDepForm, PrintsTheUsersOfAnInputAsAnIndentedTree) {
  CompararComDourado(Relatorio("BBB", ""), QStringLiteral("production/planning/tests/dados/relmerdep.txt"));
}

TEST_F(RelMerDepForm, TheLevelLimitAndTheUnusedInput) {
  struct Caso {
    const char *insumo, *nivel;
    QList<QByteArray> presentes, ausentes;
  } casos[] = {
      {"BBB", "1", {"\r\nDDD           1    Produto D"}, {"AAA"}},
      {"BBB", "2", {"\r\nDDD           1", "\r\nAAA           2      Produto A"}, {}},
      {"AAA", "", {"Mercadoria: AAA  Produto A\r\n"}, {"\r\nDDD ", "\r\nCCC "}},
  };
  for (const Caso& c : casos) {
    const QByteArray texto = Relatorio(c.insumo, c.nivel);
    for (const QByteArray& p : c.presentes) EXPECT_TRUE(texto.contains(p)) << c.insumo << c.nivel << texto.toStdString();
    for (const QByteArray& a : c.ausentes) EXPECT_FALSE(texto.contains(a)) << c.insumo << c.nivel << texto.toStdString();
  }
}

// A composition that reaches back to the input prints the closing line once
// and goes no deeper.
TEST_F(RelMerDepForm, ACompositionContainingItselfEnds) {
  Preparar("insert into commer (codmermas, codmersla, qua, codopepromer) values (2, 1, 1, 5)");
  const QByteArray texto = Relatorio("BBB", "");
  EXPECT_EQ(texto.count("\r\nBBB           3"), 1) << texto.toStdString();
  EXPECT_FALSE(texto.contains("\r\nDDD           4")) << texto.toStdString();
}

// Past line 60 the page is ejected and the heading printed again before
// the next line.
TEST_F(RelMerDepForm, ALongTreeGoesOnANewPageWithItsHeading) {
  Preparar("insert into mercador (cod, codbar, mer, uni) select 100 + g, 'U' || lpad(g::text, 3, '0'), 'Usuário ' || g, "
           "'UN' from generate_series(1, 70) g;"
           "insert into commer (codmermas, codmersla, qua, codopepromer) select 100 + g, 2, 1, 5 from generate_series(1, 70) g");
  const QByteArray texto = Relatorio("BBB", "1");
  const QList<QByteArray> paginas = texto.split('\f');
  ASSERT_GE(paginas.size(), 2) << texto.toStdString();
  EXPECT_TRUE(paginas[1].contains("Pag: 02")) << paginas[1].toStdString();
  EXPECT_TRUE(paginas[1].contains("Mercadoria: BBB  Produto B")) << paginas[1].toStdString();
  EXPECT_TRUE(paginas[1].contains("Codigo       Niv Componente")) << paginas[1].toStdString();
  EXPECT_EQ(texto.count("          1    Usuario "), 70);
}

TEST_F(RelMerDepForm, TheRowNeedsTheRightAFreshInstallationLeavesToGrant) {
  Direito(QStringLiteral("RelMerDep"), false);
  dialogos.EsperarMensagem("Você não tem permissão", 1);
  AbrirPeloMenuPrincipal(kMenuRelMerDep, [](QMdiArea& area) { EXPECT_TRUE(area.subWindowList().isEmpty()); });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

}  // namespace
