// test-label: db
// "Produção > Relatórios > Tempo de Fabricação": the explosion of a
// product's operations weighted by the component quantities, the level
// limit, the cost-centre filter and an unknown reference.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>

#include "foundation/geral/edit_find.h"
#include "production/planning/reltemfab.h"
#include "production/planning/tests/banco_relatorios_requisicao.h"

namespace {

const QStringList kMenuRelTemFab = {"Produção", "Relatórios", "Tempo de Fabricação"};

// A (1) takes 2 of D (4); A is sewn in 1 hour at "Costura" (8), D cut in
// 0.5 at "Corte" (7); D takes 3 of B (2), which has no operations.
class RelTemFabForm : public RelatoriosRequisicaoBanco {
protected:
  void SetUp() override {
    RelatoriosRequisicaoBanco::SetUp();
    if (HasFatalFailure()) return;
    Direito(QStringLiteral("RelTemFab"), true);
    SaidaEmArquivo("RelTemFab.ini");
    Preparar(
        "insert into mercador (cod, codbar, mer, uni) values (4, 'DDD', 'Produto D', 'UN');"
        "insert into opepro (cod, opepro) values (5, 'Cortar'), (6, 'Costurar');"
        "insert into commer (codmermas, codmersla, qua, codopepromer) values (1, 4, 2, 6), (4, 2, 3, 5);"
        "insert into opeprome (codmerpro, codopepro, codcencus, tem) values (1, 6, 8, 1), (4, 5, 7, 0.5)");
  }
  QByteArray Relatorio(const QString& ref, const QString& nivel, const QString& cenCus = {}) {
    return Rodar<TRelTemFab>(kMenuRelTemFab, [&](TRelTemFab& f) {
             f.eCodMer->SetText(ref);
             f.eCodCenCus->SetText(cenCus);
             f.eNiv->setText(nivel);
           }, [](TRelTemFab& f) { f.bPes->click(); }).value(0);
  }
};

TEST_F(RelTemFabForm, EachTimeIsWeightedByTheQuantityInOnePiece) {
  CompararComDourado(Relatorio("AAA", ""), QStringLiteral("production/planning/tests/dados/reltemfab.txt"));
}

TEST_F(RelTemFabForm, LevelLimitAndCostCentreFilter) {
  struct Caso {
    const char *nivel, *cenCus;
    QByteArray total;
    QList<QByteArray> presentes, ausentes;
  } casos[] = {
      {"1", "", "    1,0000", {"\r\nAAA        1 Produto A"}, {"\r\nDDD "}},
      {"2", "", "    2,0000", {"\r\nDDD        2   Produto D"}, {"\r\nBBB "}},
      {"", "7", "    1,0000", {"=> Cortar", "\r\nBBB        3     Produto B"}, {"=> Costurar"}},
  };
  for (const Caso& c : casos) {
    const QByteArray texto = Relatorio("AAA", c.nivel, c.cenCus);
    EXPECT_TRUE(texto.contains("Total Geral:" + QByteArray(97, ' ') + c.total)) << c.nivel << texto.toStdString();
    for (const QByteArray& p : c.presentes) EXPECT_TRUE(texto.contains(p)) << c.nivel << texto.toStdString();
    for (const QByteArray& a : c.ausentes) EXPECT_FALSE(texto.contains(a)) << c.nivel << texto.toStdString();
  }
}

TEST_F(RelTemFabForm, AnUnknownReferenceIsRefusedWithoutPrinting) {
  for (const char* ref : {"ZZZ", ""}) {
    Rodar<TRelTemFab>(kMenuRelTemFab, [&](TRelTemFab& f) {
      f.eCodMer->SetText(ref);
      dialogos.EsperarMensagem("Mercadoria não encontrada", 1);
    }, [](TRelTemFab& f) { f.bPes->click(); }, 0);
  }
}

}  // namespace
