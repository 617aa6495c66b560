// test-label: db
// "Produção > Relatórios > Quadro Geral da Produção": per collection the
// pieces of open orders still in each active operation, concluded orders
// left out; the row exists only where collections are declared.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QPushButton>

#include "foundation/ini/ini.h"
#include "production/planning/relquagerpro.h"
#include "production/planning/tests/banco_relatorios_requisicao.h"

namespace {

const QStringList kMenuRelQuaGerPro = {"Produção", "Relatórios", "Quadro Geral da Produção"};

class RelQuaGerProForm : public RelatoriosRequisicaoBanco {
protected:
  void SetUp() override {
    RelatoriosRequisicaoBanco::SetUp();
    if (HasFatalFailure()) return;
    Direito(QStringLiteral("relQuaGerPro"), true);
    SaidaEmArquivo("relQuaGerPro.ini");
  }
  // Collections "Inverno" (A, B), "Verão" (C) and the inactive "Antiga";
  // operations "Corte", "Costura" and the inactive "Passadoria".  Open order
  // 900: 10 A into "Costura" at cell 8, 6 of them on from cell 8 into
  // "Corte" at cell 9.  Order 901, concluded, sent 20 C into "Costura";
  // open order 902 sent 5 C there.
  void DeclararColecoes() {
    GravarValorIni(QStringLiteral("\\ini\\tabelas.ini"), QStringLiteral("tabelas"), QStringLiteral("ColMer"),
                   QStringLiteral("Coleções"));
    GravarValorIni(QStringLiteral("\\ini\\tabelas.ini"), QStringLiteral("ColMer.campos"), QStringLiteral("ColMer"),
                   QStringLiteral("character(30)"));
    GravarValorIni(QStringLiteral("\\ini\\tabelas.ini"), QStringLiteral("mercador.campos"),
                   QStringLiteral("CodColMer"), QStringLiteral("integer"));
    Preparar(
        "create table colmer (cod integer primary key, colmer character(30), ativo integer);"
        "alter table mercador add column codcolmer integer;"
        "insert into colmer values (1, 'Inverno', 1), (2, 'Verão', null), (3, 'Antiga', 0);"
        "update mercador set codcolmer = case when cod = 3 then 2 else 1 end;"
        "insert into opepro (cod, opepro, ord, ativo) values (5, 'Corte', 1, 1), (6, 'Costura', 2, null), "
        "(7, 'Passadoria', 3, 0);"
        "insert into transfer (cod, codpedpro, codcelori, codceldes, codetades, sta) values "
        "(71, 900, 7, 8, 6, 0), (72, 900, 8, 9, 5, 0), (73, 901, 7, 8, 6, 3), (74, 902, 7, 8, 6, 0), "
        "(75, 902, 8, 7, 7, 0);"
        "insert into itetra (codtra, codmer, qua) values (71, 1, 10), (72, 1, 6), (73, 3, 20), (74, 3, 5), (75, 3, 1)");
  }
};

TEST_F(RelQuaGerProForm, BalancesOfOpenOrdersPerCollectionAndOperation) {
  DeclararColecoes();
  const QByteArray texto = Rodar<TrelQuaGerPro>(kMenuRelQuaGerPro, [](TrelQuaGerPro&) {},
                                                [](TrelQuaGerPro& f) { f.bCon->click(); }).value(0);
  CompararComDourado(texto, QStringLiteral("production/planning/tests/dados/relquagerpro.txt"));
}

// Declared, the row opens the form (the test above); without the
// installation's collections it is not shown.
TEST_F(RelQuaGerProForm, TheRowIsHiddenWhereCollectionsAreNotDeclared) {
  QMainWindow janela;
  Despachante despachante(janela);
  CriarMenuPrincipal(janela);
  QAction* comando = AcaoDoMenu(janela, kMenuRelQuaGerPro);
  EXPECT_TRUE(comando == nullptr || !comando->isVisible());
}

}  // namespace
