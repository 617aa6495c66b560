// test-label: db
// The debtor list: customers with an instalment past due beyond the grace
// days and not paid (an empty paid flag counts as unpaid); empty, not an
// error, while the receivables tables do not exist.
#include "business/devedores.h"

#include <QDateTime>
#include <gtest/gtest.h>

#include "business/configuracao.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/relogio.h"
#include "testsupport/banco_teste.h"

namespace {
class Devedores : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    if (HasFatalFailure()) return;
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 12, 13), QTime(9, 0)); });
    carenciaAnterior = DiasCarenciaBloqueio;
  }
  void TearDown() override {
    DiasCarenciaBloqueio = carenciaAnterior;
    Relogio::DefinirAgora(nullptr);
    BancoTeste::TearDown();
  }
  void CriarContasAReceber() {
    conexao->ExecSQL("drop table if exists receber, parrec");   // shapes of their own in place of the shipped ones
    conexao->ExecSQL("create table receber (cod serial primary key, codcli integer)");
    conexao->ExecSQL("create table parrec (cod serial primary key, codrec integer, datven date, pag integer)");
    // customer 10: paid; 20: paid flag empty; 30: unpaid, due 3 days ago; 40: unpaid, due today
    conexao->ExecSQL("insert into receber (cod, codcli) values (1, 10), (2, 20), (3, 30), (4, 40)");
    conexao->ExecSQL("insert into parrec (codrec, datven, pag) values (1, '2026-11-01', 1), "
                     "(2, '2026-11-01', null), (3, '2026-12-10', 0), (4, '2026-12-13', 0)");
  }
  QStringList Codigos() {
    QStringList r;
    Consulta* q = ListaClienteDevedor();
    if (!q) return {"<sem lista>"};
    for (q->First(); !q->Eof(); q->Next()) r << q->FieldByName("codcli")->AsString();
    return r;
  }
  std::uint16_t carenciaAnterior = 0;
};

TEST_F(Devedores, SemTabelasListaVazia) {
  AbrirListaClienteDevedor();
  ASSERT_NE(ListaClienteDevedor(), nullptr);
  EXPECT_TRUE(ListaClienteDevedor()->Active());
  EXPECT_TRUE(Codigos().isEmpty());
}

TEST_F(Devedores, VencidasNaoPagasDepoisDaCarencia) {
  CriarContasAReceber();
  const struct { std::uint16_t carencia; QStringList codigos; } casos[] = {
      {0, {"20", "30"}}, {3, {"20"}}, {2, {"20", "30"}}, {60, {}},
  };
  for (const auto& c : casos) {
    DiasCarenciaBloqueio = c.carencia;
    AbrirListaClienteDevedor();
    EXPECT_EQ(Codigos(), c.codigos) << c.carencia;
  }
}
}  // namespace
