#include <gtest/gtest.h>

#include "foundation/texto/aparar.h"
#include "foundation/texto/filtros.h"
#include "foundation/texto/formatar.h"
#include "foundation/texto/preencher.h"
#include "foundation/texto/substituir.h"

namespace {
QString Utf8(const char* s) { return QString::fromUtf8(s); }

TEST(Aparar, PontasSemBrancos) {
  EXPECT_EQ(RemoverEspacosEsquerda(Utf8("    x")), Utf8("x"));
  EXPECT_EQ(RemoverEspacosEsquerda(Utf8(" x ")), Utf8("x "));
  EXPECT_EQ(RemoverEspacosDireita(Utf8(" x  ")), Utf8(" x"));
  EXPECT_EQ(RemoverEspacos(Utf8("  a b  ")), Utf8("a b"));
  EXPECT_EQ(RemoverEspacos(Utf8("   ")), QString());
}

TEST(Preencher, CompletarZerosNuncaCorta) {
  EXPECT_EQ(CompletarZeros(5, 3), Utf8("005"));
  EXPECT_EQ(CompletarZeros(12345, 3), Utf8("12345"));
  EXPECT_EQ(CompletarZeros(0, 2), Utf8("00"));
  EXPECT_EQ(CompletarZeros(-5, 4), Utf8("-005"));
}

TEST(Preencher, CompletarEsquerdaUsaOModelo) {
  EXPECT_EQ(CompletarEsquerda(5, Utf8("000")), Utf8("005"));
  EXPECT_EQ(CompletarEsquerda(5, Utf8("   ")), Utf8("  5"));
  EXPECT_EQ(CompletarEsquerda(123, Utf8("0000")), Utf8("0123"));
  EXPECT_EQ(CompletarEsquerda(12345, Utf8("00")), Utf8("12345"));
  EXPECT_EQ(CompletarEsquerda(7, Utf8("ab")), Utf8("a7"));
}

TEST(Preencher, Replicar) {
  EXPECT_EQ(Replicar(Utf8("ab"), 3), Utf8("ababab"));
  EXPECT_EQ(Replicar(Utf8("ab"), 0), QString());
  EXPECT_EQ(Replicar(Utf8("ab"), -2), QString());
}

TEST(Substituir, NovoQueContemOAntigoNaoRepete) {
  EXPECT_EQ(SubstituirTexto(Utf8("a"), Utf8("aa"), Utf8("aaa"), 0), Utf8("aaaaaa"));
  EXPECT_EQ(SubstituirTexto(Utf8("a"), Utf8("b"), Utf8("aaa"), 2), Utf8("bba"));
  EXPECT_EQ(SubstituirTexto(QString(), Utf8("b"), Utf8("aaa"), 0), Utf8("aaa"));
  EXPECT_EQ(SubstituirTodos(Utf8(","), Utf8(";"), Utf8("1,2,3")), Utf8("1;2;3"));
}

TEST(Substituir, SemLimiteDeTrocas) {
  const QString muitos = Replicar(Utf8("x"), 10000);
  EXPECT_EQ(SubstituirTodos(Utf8("x"), Utf8("y"), muitos), Replicar(Utf8("y"), 10000));
}

TEST(Substituir, RemoverTexto) {
  EXPECT_EQ(RemoverTexto(Utf8(","), Utf8("1,2,3"), 1), Utf8("12,3"));
  EXPECT_EQ(RemoverTexto(Utf8(","), Utf8("1,2,3"), 0), Utf8("123"));
  EXPECT_EQ(RemoverTexto(Utf8(","), Utf8("1,2,3"), 5), Utf8("123"));
}

TEST(Substituir, UltimaPosicao) {
  EXPECT_EQ(UltimaPosicao(Utf8(","), Utf8("a,b,c")), 4);
  EXPECT_EQ(UltimaPosicao(Utf8("xy"), Utf8("abc")), 0);
  EXPECT_EQ(UltimaPosicao(Utf8("bc"), Utf8("abcbc")), 5);
  EXPECT_EQ(UltimaPosicao(QString(), Utf8("abc")), 0);
}

TEST(Filtros, SomenteNumerosELetras) {
  EXPECT_EQ(SomenteNumeros(Utf8("(11) 98765-4321")), Utf8("11987654321"));
  EXPECT_EQ(SomenteLetrasNumeros(Utf8("12.345/ab-Ç9")), Utf8("12345ab9"));
  EXPECT_EQ(SomenteNumeros(Utf8("١٢")), QString());   // other scripts' digits are not 0-9
}

TEST(Filtros, RemoverAcentosSemLimite) {
  EXPECT_EQ(RemoverAcentos(Utf8("áàãâ ÁÀÃÂ çÇ óõôò ÓÕÔÒ èéê ÈÉÊ íÍ úÚ nº")),
            Utf8("aaaa AAAA cC oooo OOOO eee EEE iI uU no"));
  EXPECT_EQ(RemoverAcentos(Utf8("ìùüñª")), Utf8("ìùüñª"));
  const QString longo = Replicar(Utf8("ção"), 1000);
  EXPECT_EQ(RemoverAcentos(longo), Replicar(Utf8("cao"), 1000));
}

TEST(Formatar, CpfCnpjETelefone) {
  EXPECT_EQ(FormatarCpfCnpj(Utf8("12345678909")), Utf8("123.456.789-09"));
  EXPECT_EQ(FormatarCpfCnpj(Utf8("11.222.333/0001-81")), Utf8("11.222.333/0001-81"));
  EXPECT_EQ(FormatarCpfCnpj(Utf8("11222333000181")), Utf8("11.222.333/0001-81"));
  EXPECT_EQ(FormatarCpfCnpj(Utf8("12345")), Utf8("12345"));
  EXPECT_EQ(FormatarTelefone(Utf8("(11) 98765-4321")), Utf8("11 98765-4321"));
  EXPECT_EQ(FormatarTelefone(Utf8("1132654321")), Utf8("11 3265-4321"));
  EXPECT_EQ(FormatarTelefone(Utf8("3265-4321")), Utf8("32654321"));
}
}  // namespace
