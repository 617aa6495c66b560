// test-label: db
// Negative stock after a recent stock count: asked only within 7 days of
// the newest count and only for a product really below zero.
#include "shell/estoque_negativo.h"

#include <QDateTime>
#include <gtest/gtest.h>

#include "foundation/db/conexao.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"

namespace {
class EstoqueNegativo : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    if (HasFatalFailure()) return;
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 12, 13), QTime(9, 0)); });
    estoqueAnterior = CodEstoqueAtual;
    CodEstoqueAtual = 1;
    DefinirRelatorioMovimentacao([this](const FiltroMovimentacao& f) { filtros.push_back(f); });
  }
  void TearDown() override {
    DefinirRelatorioMovimentacao(nullptr);
    CodEstoqueAtual = estoqueAnterior;
    Relogio::DefinirAgora(nullptr);
    BancoTeste::TearDown();
  }
  void Criar(const QString& datCon, const QString& estoque) {
    // The shipped count table, or one of that shape where a case dropped it.
    conexao->ExecSQL("create table if not exists bal (cod serial primary key, datcon date, codcat integer)");
    conexao->ExecSQL("delete from bal");
    conexao->ExecSQL("drop table if exists mercador, iteest");   // shapes of their own in place of the shipped ones
    conexao->ExecSQL("create table mercador (cod integer primary key, codbar character(20), ativo integer)");
    conexao->ExecSQL("create table iteest (codmer integer, codest integer, estest numeric(15,4))");
    conexao->ExecSQL("insert into mercador values (1, '789', 1), (2, '790', 0)");
    conexao->ExecSQL("insert into iteest values (2, 1, -5), (1, 2, -5)");  // inactive; other location
    if (!datCon.isEmpty()) conexao->ExecSQL("insert into bal (datcon) values ('2026-01-01'), ('" + datCon + "')");
    if (!estoque.isEmpty()) conexao->ExecSQL("insert into iteest values (1, 1, " + estoque + ")");
  }
  int estoqueAnterior = 0;
  std::vector<FiltroMovimentacao> filtros;
};

TEST_F(EstoqueNegativo, SemTabelaOuSemBalanco) {
  conexao->ExecSQL("drop table bal");   // an installation without the count tables
  EXPECT_EQ(ConferirEstoqueNegativo(), "");
  Criar("", "-1");
  EXPECT_EQ(ConferirEstoqueNegativo(), "-1");
}

TEST_F(EstoqueNegativo, PerguntaSoDentroDeSeteDiasComEstoqueAbaixoDeZero) {
  const struct { const char* datCon; const char* estoque; bool pergunta; } casos[] = {
      {"2026-12-07", "-0.001", true},   // 6 days ago
      {"2026-12-07", "-0.0005", false}, // not really below zero
      {"2026-12-06", "-0.001", false},  // 7 days ago
  };
  for (const auto& c : casos) {
    conexao->ExecSQL("drop table if exists bal, mercador, iteest");
    Criar(c.datCon, c.estoque);
    DialogosRoteiro dialogos;
    if (c.pergunta) dialogos.EsperarMensagem("Estoque Negativo", 2);
    EXPECT_EQ(ConferirEstoqueNegativo(), QDate::fromString(c.datCon, Qt::ISODate).toString("dd/MM/yyyy"));
    EXPECT_EQ(dialogos.Pedidos().size(), c.pergunta ? 1u : 0u) << c.datCon << " " << c.estoque;
  }
  EXPECT_TRUE(filtros.empty());
}

TEST_F(EstoqueNegativo, SimAbreORelatorioDoPrimeiroNegativo) {
  Criar("2026-12-10", "-3");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Estoque Negativo", 1);
  ConferirEstoqueNegativo();
  ASSERT_EQ(filtros.size(), 1u);
  EXPECT_EQ(filtros[0].codBar.trimmed(), "789");
  EXPECT_EQ(filtros[0].inicial, QDate(2026, 12, 11));
  EXPECT_EQ(filtros[0].final, QDate(2026, 12, 13));
}

TEST_F(EstoqueNegativo, SemRelatorioInstaladoNaoPergunta) {
  DefinirRelatorioMovimentacao(nullptr);
  Criar("2026-12-10", "-3");
  DialogosRoteiro dialogos;  // nothing asked
  EXPECT_EQ(ConferirEstoqueNegativo(), "10/12/2026");
}
}  // namespace
