// The pure rules of the instalment plan: the quick split, a sale's share of a
// condition's instalments, the credit suggestion and the base date.
#include <gtest/gtest.h>

#include <QDate>

#include "business/condicoes_pagamento.h"
#include "sales/order/plano_parcelas.h"

namespace {

Decimal DinheiroRapido(const char* texto) { return *Decimal::LerSimples(QString::fromLatin1(texto)); }

QString ParcelasTextoRapido(const std::vector<ParcelaPlano>& v) {
  QStringList l;
  for (const ParcelaPlano& p : v) l << p.Dat.toString("dd/MM/yyyy") + " " + p.Val.TextoSimples();
  return l.join(", ");
}

struct CasoRapido {
  const char* nome;
  const char* liquido;
  const char* entrada;
  int n;
  QDate hoje;
  const char* esperado;
};

TEST(ParcelamentoRapido, TabelaDeCasos) {
  const CasoRapido casos[] = {
      {"tres sem entrada", "100", "0", 3, QDate(2025, 3, 10), "10/04/2025 33.34, 10/05/2025 33.33, 10/06/2025 33.33"},
      {"entrada primeiro, hoje", "100", "10", 3, QDate(2025, 3, 10),
       "10/03/2025 10, 10/04/2025 30, 10/05/2025 30, 10/06/2025 30"},
      {"entrada e resto no primeiro", "110", "10", 3, QDate(2025, 3, 10),
       "10/03/2025 10, 10/04/2025 33.34, 10/05/2025 33.33, 10/06/2025 33.33"},
      {"nenhuma parcela", "100", "10", 0, QDate(2025, 3, 10), ""},
      // 31/01 + 31 days is 03/03 in a common year; then + 31 (March).
      {"fim de janeiro, ano comum", "90", "0", 2, QDate(2025, 1, 31), "03/03/2025 45, 03/04/2025 45"},
      {"fim de janeiro, ano bissexto", "90", "0", 2, QDate(2024, 1, 31), "02/03/2024 45, 02/04/2024 45"},
      {"fevereiro conta 28 dias", "10", "0", 1, QDate(2025, 2, 15), "15/03/2025 10"},
      {"dois terços de centavo", "0.02", "0", 3, QDate(2025, 3, 10), "10/04/2025 0.02, 10/05/2025 0, 10/06/2025 0"},
  };
  for (const CasoRapido& c : casos)
    EXPECT_EQ(ParcelasTextoRapido(DividirParcelasRapido(DinheiroRapido(c.liquido), DinheiroRapido(c.entrada), c.n,
                                                        c.hoje)),
              QString::fromLatin1(c.esperado))
        << c.nome;
}

TEST(ParcelamentoRapido, SomaSempreOLiquido) {
  for (int n = 1; n <= 13; ++n) {
    Decimal soma;
    for (const ParcelaPlano& p : DividirParcelasRapido(DinheiroRapido("1000.07"), DinheiroRapido("13.5"), n,
                                                       QDate(2025, 12, 31)))
      soma += p.Val;
    EXPECT_EQ(soma, DinheiroRapido("1000.07")) << n;
  }
}

TEST(ParcelasDaCondicao, RestoDasPartesEImpostosNaPrimeira) {
  const QDate d(2025, 4, 1);
  // One sale, 100.00 net in three instalments of 33.33 from the dialog.
  EXPECT_EQ(ParcelasTextoRapido(CalcularParcelasVenda({{d, DinheiroRapido("33.33"), {}, 1, {}},
                                                       {d.addDays(30), DinheiroRapido("33.33"), {}, 1, {}},
                                                       {d.addDays(60), DinheiroRapido("33.33"), {}, 1, {}}},
                                                      DinheiroRapido("100"), DinheiroRapido("100"),
                                                      DinheiroRapido("100"), {}, {})),
            "01/04/2025 33.34, 01/05/2025 33.33, 31/05/2025 33.33");
  // Taxes: each instalment carries its own, the first the sale's remainder.
  EXPECT_EQ(ParcelasTextoRapido(CalcularParcelasVenda({{d, DinheiroRapido("50"), DinheiroRapido("3.33"), 1, {}},
                                                       {d.addDays(30), DinheiroRapido("50"), DinheiroRapido("3.33"), 1, {}}},
                                                      DinheiroRapido("100"), DinheiroRapido("100"),
                                                      DinheiroRapido("100"), {}, DinheiroRapido("6.67"))),
            "01/04/2025 53.34, 01/05/2025 53.33");
  // A guide group 60/40 and one instalment of 100.00.
  const std::vector<ParcelaCondicao> uma{{d, DinheiroRapido("100"), {}, 1, {}}};
  EXPECT_EQ(ParcelasTextoRapido(CalcularParcelasVenda(uma, DinheiroRapido("60"), DinheiroRapido("100"),
                                                      DinheiroRapido("100"), {}, {})),
            "01/04/2025 60");
  EXPECT_EQ(ParcelasTextoRapido(CalcularParcelasVenda(uma, DinheiroRapido("40"), DinheiroRapido("100"),
                                                      DinheiroRapido("100"), {}, {})),
            "01/04/2025 40");
  // The credit of this closing goes on the first instalment.
  EXPECT_EQ(ParcelasTextoRapido(CalcularParcelasVenda(uma, DinheiroRapido("100"), DinheiroRapido("100"),
                                                      DinheiroRapido("100"), DinheiroRapido("20"), {})),
            "01/04/2025 120");
  // Nothing selected: no share at all.
  EXPECT_EQ(ParcelasTextoRapido(CalcularParcelasVenda(uma, DinheiroRapido("40"), {}, DinheiroRapido("100"), {}, {})),
            "01/04/2025 0");
}

TEST(ParcelasDaCondicao, SugestaoDeCreditoEDataBase) {
  EXPECT_EQ(SugestaoCreditoCliente(DinheiroRapido("100"), DinheiroRapido("130"), {}, {}), DinheiroRapido("30"));
  EXPECT_EQ(SugestaoCreditoCliente(DinheiroRapido("100"), DinheiroRapido("90"), DinheiroRapido("10"), {}), Decimal());
  EXPECT_EQ(SugestaoCreditoCliente(DinheiroRapido("-25"), DinheiroRapido("0"), {}, {}), DinheiroRapido("25"));
  const QDate dat(2025, 1, 10), fat(2025, 2, 1), rec(2025, 3, 1);
  EXPECT_EQ(DataBasePlano(dat, fat, rec, true, true), fat);
  EXPECT_EQ(DataBasePlano(dat, {}, rec, true, true), rec);
  EXPECT_EQ(DataBasePlano(dat, fat, rec, false, true), rec);
  EXPECT_EQ(DataBasePlano(dat, fat, rec, false, false), dat);
  EXPECT_EQ(DataBasePlano(dat, {}, {}, true, true), dat);
}

}  // namespace
