// test-label: unit
// The payment dialog's figures and the change taken off before posting.
#include <gtest/gtest.h>

#include "finance/treasury/caixa/pagamento_caixa.h"

namespace {

Decimal ValorPagCaixa(const char* texto) { return *Decimal::LerSimples(QString::fromLatin1(texto)); }

TEST(PagamentoCaixa, FigurasDoDialogo) {
  const struct {
    const char* nome;
    const char *tot, *porDes, *valDes, *porJur, *valJur, *din, *che, *car;
    const char *valPorDes, *valPorJur, *liq, *pra, *tro;
  } casos[] = {
      {"troco do dinheiro", "100", "0", "0", "0", "0", "120", "0", "0", "0", "0", "100", "0", "20"},
      {"prazo do que falta", "100", "0", "0", "0", "0", "50", "0", "0", "0", "0", "100", "50", "0"},
      {"percentuais sobre o total", "200", "10", "5", "2.5", "1", "0", "0", "0", "20", "5", "181", "181", "0"},
      {"percentual em centavos", "33.33", "10", "0", "0", "0", "0", "0", "0", "3.33", "0", "30", "30", "0"},
      {"partes somadas", "100", "0", "0", "0", "0", "30", "40", "50", "0", "0", "100", "0", "20"},
      {"nada pago", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
  };
  for (const auto& c : casos) {
    const FigurasPagamentoCaixa f = CalcularPagamentoCaixa(
        {ValorPagCaixa(c.tot), ValorPagCaixa(c.porDes), ValorPagCaixa(c.valDes), ValorPagCaixa(c.porJur),
         ValorPagCaixa(c.valJur), ValorPagCaixa(c.din), ValorPagCaixa(c.che), ValorPagCaixa(c.car)});
    EXPECT_EQ(f.ValPorDes, ValorPagCaixa(c.valPorDes)) << c.nome;
    EXPECT_EQ(f.ValPorJur, ValorPagCaixa(c.valPorJur)) << c.nome;
    EXPECT_EQ(f.ValLiq, ValorPagCaixa(c.liq)) << c.nome;
    EXPECT_EQ(f.ValPra, ValorPagCaixa(c.pra)) << c.nome;
    EXPECT_EQ(f.ValTro, ValorPagCaixa(c.tro)) << c.nome;
  }
}

TEST(PagamentoCaixa, TrocoSaiDoDinheiroSenaoDoCheque) {
  const struct {
    const char *troco, *din, *che, *dinDepois, *cheDepois;
  } casos[] = {
      {"20", "120", "0", "100", "0"},
      {"20", "20", "100", "20", "80"},    // cash not above the change: the cheque gives it
      {"20", "10", "10", "10", "10"},     // neither above it: nothing taken
      {"0", "50", "50", "50", "50"},
  };
  for (const auto& c : casos) {
    Decimal din = ValorPagCaixa(c.din), che = ValorPagCaixa(c.che);
    DescontarTrocoCaixa(ValorPagCaixa(c.troco), din, che);
    EXPECT_EQ(din, ValorPagCaixa(c.dinDepois)) << c.troco << "/" << c.din << "/" << c.che;
    EXPECT_EQ(che, ValorPagCaixa(c.cheDepois)) << c.troco << "/" << c.din << "/" << c.che;
  }
}

}  // namespace
