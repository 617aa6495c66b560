#include <gtest/gtest.h>

#include "finance/receivables/geracao_parcelas.h"

namespace {

Decimal DGeracao(const char* texto) { return *Decimal::LerSimples(QString::fromLatin1(texto)); }

std::vector<QString> ValoresGeracao(const std::vector<ParcelaGerada>& serie) {
  std::vector<QString> v;
  for (const ParcelaGerada& p : serie) v.push_back(p.valor.Formatar(2, false));
  return v;
}

std::vector<QDate> DatasGeracao(const std::vector<ParcelaGerada>& serie) {
  std::vector<QDate> v;
  for (const ParcelaGerada& p : serie) v.push_back(p.vencimento);
  return v;
}

TEST(GeracaoParcelas, ValorTotalRestoNaPrimeira) {
  struct Caso {
    const char* valor;
    int n;
    std::vector<QString> esperado;
  };
  const Caso casos[] = {
      {"100", 3, {"33,34", "33,33", "33,33"}},
      {"100", 6, {"16,70", "16,66", "16,66", "16,66", "16,66", "16,66"}},
      {"0.01", 1, {"0,01"}},
  };
  for (const Caso& c : casos) {
    PedidoGeracaoParcelas p;
    p.valor = DGeracao(c.valor);
    p.quantidade = c.n;
    p.vencimento = QDate(2024, 1, 10);
    EXPECT_EQ(ValoresGeracao(GerarSerieParcelas(p)), c.esperado) << c.valor << "/" << c.n;
  }
}

TEST(GeracaoParcelas, ValorDasParcelas) {
  PedidoGeracaoParcelas p;
  p.valor = Decimal(100);
  p.valorTotal = false;
  p.quantidade = 4;
  p.primeiroNumero = 3;
  p.vencimento = QDate(2024, 1, 10);
  const auto serie = GerarSerieParcelas(p);
  EXPECT_EQ(ValoresGeracao(serie), (std::vector<QString>{"100,00", "100,00", "100,00", "100,00"}));
  EXPECT_EQ(serie.front().numero, 3);
  EXPECT_EQ(serie.back().numero, 6);
  EXPECT_EQ(TotalDividaParcelas(p), Decimal(400));
}

TEST(GeracaoParcelas, IntervalosDasDatas) {
  PedidoGeracaoParcelas p;
  p.valor = Decimal(100);
  p.quantidade = 4;
  p.vencimento = QDate(2024, 1, 31);
  EXPECT_EQ(DatasGeracao(GerarSerieParcelas(p)),
            (std::vector<QDate>{{2024, 1, 31}, {2024, 2, 29}, {2024, 3, 31}, {2024, 4, 30}}));

  p.intervalo = IntervaloParcelas::Padrao;
  p.padrao = OffsetsPadraoParcelas(QStringLiteral("30 60"));
  const QDate d0 = p.vencimento;
  EXPECT_EQ(DatasGeracao(GerarSerieParcelas(p)),
            (std::vector<QDate>{d0.addDays(30), d0.addDays(60), d0.addDays(60), d0.addDays(60)}));

  p.intervalo = IntervaloParcelas::Especifico;
  p.dias = 10;
  EXPECT_EQ(DatasGeracao(GerarSerieParcelas(p)),
            (std::vector<QDate>{{2024, 1, 31}, {2024, 2, 10}, {2024, 2, 20}, {2024, 3, 1}}));

  p.intervalo = IntervaloParcelas::Anual;
  p.vencimento = QDate(2024, 2, 29);
  p.quantidade = 5;
  EXPECT_EQ(DatasGeracao(GerarSerieParcelas(p)),
            (std::vector<QDate>{{2024, 2, 29}, {2025, 2, 28}, {2026, 2, 28}, {2027, 2, 28}, {2028, 2, 29}}));
}

TEST(GeracaoParcelas, NumerosEPadroes) {
  EXPECT_FALSE(QuantidadeParcelasValida(QStringLiteral("0")));
  EXPECT_FALSE(QuantidadeParcelasValida(QStringLiteral("501")));
  EXPECT_FALSE(QuantidadeParcelasValida(QStringLiteral("2,5")));
  EXPECT_EQ(QuantidadeParcelasValida(QStringLiteral("500")), 500);
  EXPECT_EQ(QuantidadeParcelasValida(QStringLiteral("1")), 1);
  EXPECT_EQ(PrimeiroNumeroParcela(QStringLiteral("0")), 1);
  EXPECT_EQ(PrimeiroNumeroParcela(QStringLiteral("x")), 1);
  EXPECT_EQ(PrimeiroNumeroParcela(QStringLiteral("4")), 4);
  EXPECT_EQ(OffsetsPadraoParcelas(QStringLiteral("30  90")).size(), 3u);   // the empty item counts
  EXPECT_TRUE(OffsetsPadraoParcelas(QString()).empty());
}

TEST(GeracaoParcelas, ConcluirSoDentroDeUmCentavo) {
  EXPECT_TRUE(ParcelasConferem(Decimal(100), DGeracao("99.99")));
  EXPECT_TRUE(ParcelasConferem(Decimal(100), DGeracao("100.01")));
  EXPECT_FALSE(ParcelasConferem(Decimal(100), DGeracao("99.98")));
  EXPECT_FALSE(ParcelasConferem(Decimal(100), DGeracao("100.02")));
}

}  // namespace
