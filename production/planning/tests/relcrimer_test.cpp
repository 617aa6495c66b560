// test-label: db
// "Produção > Relatórios > Criação de Produtos": the open creation steps in
// the order the user arranges, a double click bringing an entry to the top.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>

#include "foundation/ui/order.h"
#include "production/planning/relcrimer.h"
#include "production/planning/tests/banco_relatorios_requisicao.h"

namespace {

const QStringList kMenuRelCriMer = {"Produção", "Relatórios", "Criação de Produtos"};

// Open steps: A's "Modelagem" from 05/03 and C's "Piloto" from 01/03; B's
// step finished.
class RelCriMerForm : public RelatoriosRequisicaoBanco {
protected:
  void SetUp() override {
    RelatoriosRequisicaoBanco::SetUp();
    if (HasFatalFailure()) return;
    Direito(QStringLiteral("RelCriMer"), true);
    SaidaEmArquivo("RelCriMer.ini");
    Preparar(
        "insert into opecrimer (cod, opecrimer) values (1, 'Modelagem'), (2, 'Piloto');"
        "insert into crimer (codmer, codopecrimer, datini, datfin) values (1, 1, '2026-03-05', null), "
        "(3, 2, '2026-03-01', null), (2, 1, '2026-03-02', '2026-03-04')");
  }
};

TEST_F(RelCriMerForm, OpenStepsInTheChosenOrder) {
  struct Caso {
    const char* nome;
    int duploClique;  // -1: the order as it comes
    const char* dourado;
  } casos[] = {
      {"by reference first", -1, "production/planning/tests/dados/relcrimer.txt"},
      {"start date moved to the top", 1, "production/planning/tests/dados/relcrimer_data.txt"},
  };
  for (const Caso& c : casos) {
    const QByteArray texto = Rodar<TRelCriMer>(kMenuRelCriMer, [&](TRelCriMer& f) {
      if (c.duploClique >= 0) {
        emit f.lbOrd->itemDoubleClicked(f.lbOrd->item(c.duploClique));
        EXPECT_EQ(f.lbOrd->item(0)->text(), "Data Início") << c.nome;
      }
    }, [](TRelCriMer& f) { f.bPes->click(); }).value(0);
    CompararComDourado(texto, QString::fromLatin1(c.dourado));
  }
}

TEST_F(RelCriMerForm, TheRowNeedsTheRightAFreshInstallationLeavesToGrant) {
  Direito(QStringLiteral("RelCriMer"), false);
  dialogos.EsperarMensagem("Você não tem permissão", 1);
  AbrirPeloMenuPrincipal(kMenuRelCriMer, [](QMdiArea& area) { EXPECT_TRUE(area.subWindowList().isEmpty()); });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

}  // namespace
