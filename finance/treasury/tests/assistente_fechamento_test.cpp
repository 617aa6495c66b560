// test-label: unit
// The closing assistant's steps over the values of one cash book: exact
// comparison of the cash now, a cent of tolerance on the opening balance,
// the plausibility verdict of the typed values, and a fresh start.
#include <gtest/gtest.h>

#include <vector>

#include "finance/treasury/livro/assistente_fechamento.h"
#include "foundation/db/tests/qstring_gtest.h"

namespace {

Decimal ValorAssistente(const char* texto) { return *Decimal::LerSimples(QString::fromLatin1(texto)); }

// Opening 100, in 50, out 30: the box must hold 120.
ValoresLivroCaixa LivroDoDiaAssistente() { return {ValorAssistente("100"), ValorAssistente("50"), ValorAssistente("30"), ValorAssistente("120"), QStringLiteral("07/03/2026")}; }

struct CasoAssistente {
  const char* nome;
  std::vector<const char*> digitados;   // one "Próximo" each
  int passoFinal;
  const char* ultimoTitulo;             // of the last answer; "" for none
};

TEST(AssistenteFechamento, PassosComparadosComOLivro) {
  const std::vector<CasoAssistente> casos = {
      {"caixa exato passa", {"120"}, 2, ""},
      {"caixa com 0,001 a mais", {"120.001"}, 1, "Dinheiro Caixa Diferente"},
      {"caixa com menos", {"119.99"}, 1, "Dinheiro Caixa Diferente"},
      {"saldo anterior a 0,01", {"120", "100.01"}, 3, ""},
      {"saldo anterior a 0,011", {"120", "99.989"}, 2, "Saldo Inicial Diferente"},
      {"entrada diferente", {"120", "100", "50.01"}, 3, "Entrada em Dinheiro Diferente"},
      {"saída diferente", {"120", "100", "50", "29"}, 4, "Saída em Dinheiro Diferente"},
      {"tudo confere", {"120", "100", "50", "30"}, AssistenteFechamento::Concluido, "Conferência Concluída"},
      {"erro e nova tentativa", {"121", "120"}, 2, ""},
  };
  for (const CasoAssistente& c : casos) {
    AssistenteFechamento a(LivroDoDiaAssistente());
    std::optional<MensagemFechamento> ultima;
    for (const char* v : c.digitados) ultima = a.Proximo(ValorAssistente(v));
    EXPECT_EQ(a.PassoAtual(), c.passoFinal) << c.nome;
    EXPECT_EQ(ultima ? ultima->titulo : QString(), QString::fromUtf8(c.ultimoTitulo)) << c.nome;
  }
}

TEST(AssistenteFechamento, MensagensDoCaixaDizemOSentidoDaDiferenca) {
  AssistenteFechamento a(LivroDoDiaAssistente());
  EXPECT_TRUE(a.Proximo(ValorAssistente("130"))->texto.startsWith("Tem mais dinheiro no caixa do que no sistema"));
  EXPECT_TRUE(a.Proximo(ValorAssistente("110"))->texto.startsWith("Tem menos dinheiro no caixa do que no sistema"));
  a.Proximo(ValorAssistente("120"));
  const auto saldo = a.Proximo(ValorAssistente("90"));
  ASSERT_TRUE(saldo);
  EXPECT_TRUE(saldo->texto.startsWith("O Saldo Inicial do dia 07 é diferente"));
  EXPECT_FALSE(saldo->informacao);
}

// Matching the system step by step is not enough: money out beyond what the
// box held is impossible.
TEST(AssistenteFechamento, SaidaAlemDoPossivel) {
  // The book itself is wrong: opening 10, in 5, out 40, box -25.
  AssistenteFechamento a({ValorAssistente("10"), ValorAssistente("5"), ValorAssistente("40"), ValorAssistente("-25"), QStringLiteral("08/03/2026")});
  a.Proximo(ValorAssistente("-25"));
  a.Proximo(ValorAssistente("10"));
  a.Proximo(ValorAssistente("5"));
  const auto veredito = a.Proximo(ValorAssistente("40"));
  ASSERT_TRUE(veredito);
  EXPECT_EQ(veredito->titulo, QStringLiteral("Saiu mais dinheiro que o possível"));
  EXPECT_FALSE(veredito->informacao);
  // A closed assistant ignores a further click.
  EXPECT_FALSE(a.Proximo(ValorAssistente("40")));
}

TEST(AssistenteFechamento, MarcasEPaineisSeguemOPasso) {
  // A day without cash movement: cash now is the opening balance, in and
  // out are zero.
  AssistenteFechamento a({ValorAssistente("80"), ValorAssistente("0"), ValorAssistente("0"), ValorAssistente("80"), QStringLiteral("09/03/2026")});
  EXPECT_EQ(a.Marca(1), QStringLiteral("→"));
  EXPECT_TRUE(a.Visivel(1));
  EXPECT_FALSE(a.Visivel(2));
  a.Proximo(ValorAssistente("80"));
  EXPECT_EQ(a.Marca(1), QStringLiteral("✓"));
  EXPECT_FALSE(a.Habilitado(1));
  EXPECT_TRUE(a.Visivel(1));
  EXPECT_EQ(a.Marca(2), QStringLiteral("→"));
  EXPECT_TRUE(a.Habilitado(2));
  EXPECT_EQ(a.Marca(3), QString());
  a.Proximo(ValorAssistente("80"));
  a.Proximo(ValorAssistente("0"));
  EXPECT_EQ(a.Proximo(ValorAssistente("0"))->titulo, QStringLiteral("Conferência Concluída"));
  EXPECT_EQ(a.Marca(4), QStringLiteral("✓"));
}
}  // namespace
