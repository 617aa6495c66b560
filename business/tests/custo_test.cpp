// test-label: db
// Cost history rows and the three ways of expressing the profit margin.
#include <gtest/gtest.h>

#include "business/custo.h"
#include "business/tests/banco_meu.h"
#include "foundation/relogio.h"

namespace {

// hisvalcusmer and cusmer come with the shipped schema.
using Custo = BancoMeu;

TEST_F(Custo, DuasMudancasNoMesmoDiaDaoDuasLinhas) {
  Relogio::DefinirAgora([] { return QDateTime(QDate(2024, 5, 20), QTime(23, 59, 59)); });
  GravarHistoricoCusto(12, 10.12345);
  GravarHistoricoCusto(12, 11.5);
  EXPECT_EQ(Texto("select string_agg(codmer || ' ' || datalt || ' ' || valcus, ';' order by valcus) "
                  "from hisvalcusmer"),
            "12 2024-05-20 10.1235;12 2024-05-20 11.5");
}

struct Caso {
  int modo;
  const char* preco;
  const char* custo;
  double margem;
};

class Margem : public Custo, public ::testing::WithParamInterface<Caso> {};

TEST_P(Margem, CalculaPeloModo) {
  // Inserted out of key order: the last row by key is the net profit.
  conexao->ExecSQL("insert into cusmer values (3, 'Lucro', 20), (1, 'ICMS', 10), (2, 'Frete', 5)");
  const Caso c = GetParam();
  EXPECT_DOUBLE_EQ(CalcularMargemLucro(c.modo, *Decimal::Ler(QString(c.preco)), *Decimal::Ler(QString(c.custo))),
                   c.margem);
}

INSTANTIATE_TEST_SUITE_P(Casos, Margem,
                         ::testing::Values(Caso{0, "100", "60", 100.0 * 40 / 60}, Caso{0, "100", "0", 0},
                                           Caso{0, "0", "60", 0}, Caso{1, "100", "60", 40},
                                           Caso{1, "0", "60", 0}, Caso{1, "50", "60", -20},
                                           Caso{2, "100", "60", 25}, Caso{2, "0", "60", 0},
                                           Caso{2, "30", "10", 51.67}, Caso{3, "100", "60", 0}));

TEST_F(Custo, MargemLiquidaSemComposicao) {
  EXPECT_DOUBLE_EQ(CalcularMargemLucro(2, Decimal(100), Decimal(60)), 40);
  conexao->ExecSQL("insert into cusmer values (1, 'Lucro', 10)");   // only the profit row
  EXPECT_DOUBLE_EQ(CalcularMargemLucro(2, Decimal(100), Decimal(60)), 40);
}

}  // namespace
