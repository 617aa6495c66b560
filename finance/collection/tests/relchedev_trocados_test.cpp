// test-label: unit
// The amounts of a line of exchanged and returned cheques: what was paid,
// the interest and fine and what remains to receive, for each way the
// return records and the line's values decide them.
#include <gtest/gtest.h>

#include "finance/collection/relchedev_trocados.h"

namespace {

Decimal V(const char* texto) { return *Decimal::Ler(QString::fromLatin1(texto)); }
std::optional<Decimal> O(const char* texto) { return texto ? std::optional<Decimal>(V(texto)) : std::nullopt; }

RegistroDevolucaoCheque R(int dia, int mes, const char* pago, const char* total) {
  return {QDate(2026, mes, dia), V(pago), V(total)};
}

TEST(TrocaCheque, ValoresPorCaso) {
  const struct {
    const char* nome;
    LinhaTrocaCheque linha;
    const char *pago, *juros, *excesso, *aReceber;
  } casos[] = {
      {"linha sem cheque: as parcelas; sem total, o cheque a receber",
       {V("100"), V("100"), std::nullopt, -1, false, {}}, "100", nullptr, nullptr, "100"},
      {"devolvido sem total: o valor do cheque menos o pago", {V("100"), V("120"), std::nullopt, -1, true, {}},
       nullptr, nullptr, nullptr, "20"},
      {"um registro no período: total menos as parcelas", {V("100"), V("150"), V("150"), -1, true, {R(10, 6, "100", "150")}},
       "100", nullptr, nullptr, "50"},
      {"primeiro registro depois do período: nada pago, o cheque a receber",
       {V("100"), V("150"), V("150"), -1, true, {R(10, 7, "100", "150")}}, nullptr, nullptr, nullptr, "150"},
      {"trocado: o último e o primeiro pagos além do total",
       {V("0"), V("200"), V("200"), 3, true, {R(5, 6, "50", "200"), R(20, 6, "170", "200")}}, "170", "20", nullptr,
       "200"},
      {"datas diferentes, último total não acima do pago",
       {V("100"), V("200"), V("200"), -1, true, {R(5, 6, "150", "200"), R(20, 6, "60", "120")}}, "60", "70", nullptr,
       "140"},
      {"datas diferentes, último total acima, em carteira",
       {V("100"), V("200"), V("250"), 0, true, {R(5, 6, "150", "200"), R(20, 6, "80", "260")}}, "80", "210", nullptr,
       "170"},
      {"datas diferentes, último total acima, devolvido de vez",
       {V("100"), V("200"), V("250"), -2, true, {R(5, 6, "150", "200"), R(20, 6, "80", "260")}}, "80", "210", nullptr,
       "100"},
      {"mesma data: o último total menos o cheque",
       {V("100"), V("200"), V("230"), -1, true, {R(5, 6, "150", "200"), R(5, 6, "60", "230")}}, "60", "30", nullptr,
       "80"},
      {"primeiro registro pagou o total: as parcelas",
       {V("100"), V("200"), V("200"), -1, true, {R(5, 6, "200", "200"), R(20, 6, "60", "120")}}, "100", nullptr,
       nullptr, "100"},
      {"parcelas acima do cheque, com total", {V("250"), V("200"), V("300"), -1, true, {R(5, 6, "250", "250")}},
       "250", nullptr, "50", "50"},
      {"parcelas acima do cheque, sem total", {V("250"), V("200"), std::nullopt, -1, true, {R(5, 6, "250", "250")}},
       "250", nullptr, "50", nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const ValoresTrocaCheque v = CalcularTrocaCheque(c.linha, QDate(2026, 6, 1), QDate(2026, 6, 30));
    EXPECT_EQ(v.pago, O(c.pago));
    EXPECT_EQ(v.juros, O(c.juros));
    EXPECT_EQ(v.jurosExcesso, O(c.excesso));
    EXPECT_EQ(v.aReceber, O(c.aReceber));
  }
}

}  // namespace
