#include <gtest/gtest.h>

#include "foundation/texto/aparar.h"
#include "foundation/texto/filtros.h"
#include "foundation/texto/formatar.h"
#include "foundation/texto/preencher.h"
#include "foundation/texto/substituir.h"

namespace {
QString T(const char* s) { return QString::fromUtf8(s); }

TEST(Aparar, PontasSemBrancos) {
  EXPECT_EQ(RemoverEspacosEsquerda(T("    x")), T("x"));
  EXPECT_EQ(RemoverEspacosEsquerda(T(" x ")), T("x "));
  EXPECT_EQ(RemoverEspacosDireita(T(" x  ")), T(" x"));
  EXPECT_EQ(RemoverEspacos(T("  a b  ")), T("a b"));
  EXPECT_EQ(RemoverEspacos(T("   ")), QString());
}

TEST(Preencher, CompletarZerosNuncaCorta) {
  EXPECT_EQ(CompletarZeros(5, 3), T("005"));
  EXPECT_EQ(CompletarZeros(12345, 3), T("12345"));
  EXPECT_EQ(CompletarZeros(0, 2), T("00"));
  EXPECT_EQ(CompletarZeros(-5, 4), T("-005"));
}

TEST(Preencher, CompletarEsquerdaUsaOModelo) {
  EXPECT_EQ(CompletarEsquerda(5, T("000")), T("005"));
  EXPECT_EQ(CompletarEsquerda(5, T("   ")), T("  5"));
  EXPECT_EQ(CompletarEsquerda(123, T("0000")), T("0123"));
  EXPECT_EQ(CompletarEsquerda(12345, T("00")), T("12345"));
  EXPECT_EQ(CompletarEsquerda(7, T("ab")), T("a7"));
}

TEST(Preencher, Replicar) {
  EXPECT_EQ(Replicar(T("ab"), 3), T("ababab"));
  EXPECT_EQ(Replicar(T("ab"), 0), QString());
  EXPECT_EQ(Replicar(T("ab"), -2), QString());
}

TEST(Substituir, NovoQueContemOAntigoNaoRepete) {
  EXPECT_EQ(SubstituirTexto(T("a"), T("aa"), T("aaa"), 0), T("aaaaaa"));
  EXPECT_EQ(SubstituirTexto(T("a"), T("b"), T("aaa"), 2), T("bba"));
  EXPECT_EQ(SubstituirTexto(QString(), T("b"), T("aaa"), 0), T("aaa"));
  EXPECT_EQ(SubstituirTodos(T(","), T(";"), T("1,2,3")), T("1;2;3"));
}

TEST(Substituir, SemLimiteDeTrocas) {
  const QString muitos = Replicar(T("x"), 10000);
  EXPECT_EQ(SubstituirTodos(T("x"), T("y"), muitos), Replicar(T("y"), 10000));
}

TEST(Substituir, RemoverTexto) {
  EXPECT_EQ(RemoverTexto(T(","), T("1,2,3"), 1), T("12,3"));
  EXPECT_EQ(RemoverTexto(T(","), T("1,2,3"), 0), T("123"));
  EXPECT_EQ(RemoverTexto(T(","), T("1,2,3"), 5), T("123"));
}

TEST(Substituir, UltimaPosicao) {
  EXPECT_EQ(UltimaPosicao(T(","), T("a,b,c")), 4);
  EXPECT_EQ(UltimaPosicao(T("xy"), T("abc")), 0);
  EXPECT_EQ(UltimaPosicao(T("bc"), T("abcbc")), 5);
  EXPECT_EQ(UltimaPosicao(QString(), T("abc")), 0);
}

TEST(Filtros, SomenteNumerosELetras) {
  EXPECT_EQ(SomenteNumeros(T("(11) 98765-4321")), T("11987654321"));
  EXPECT_EQ(SomenteLetrasNumeros(T("12.345/ab-Ç9")), T("12345ab9"));
  EXPECT_EQ(SomenteNumeros(T("١٢")), QString());   // other scripts' digits are not 0-9
}

TEST(Filtros, RemoverAcentosSemLimite) {
  EXPECT_EQ(RemoverAcentos(T("áàãâ ÁÀÃÂ çÇ óõôò ÓÕÔÒ èéê ÈÉÊ íÍ úÚ nº")),
            T("aaaa AAAA cC oooo OOOO eee EEE iI uU no"));
  EXPECT_EQ(RemoverAcentos(T("ìùüñª")), T("ìùüñª"));
  const QString longo = Replicar(T("ção"), 1000);
  EXPECT_EQ(RemoverAcentos(longo), Replicar(T("cao"), 1000));
}

TEST(Formatar, CpfCnpjETelefone) {
  EXPECT_EQ(FormatarCpfCnpj(T("12345678909")), T("123.456.789-09"));
  EXPECT_EQ(FormatarCpfCnpj(T("11.222.333/0001-81")), T("11.222.333/0001-81"));
  EXPECT_EQ(FormatarCpfCnpj(T("11222333000181")), T("11.222.333/0001-81"));
  EXPECT_EQ(FormatarCpfCnpj(T("12345")), T("12345"));
  EXPECT_EQ(FormatarTelefone(T("(11) 98765-4321")), T("11 98765-4321"));
  EXPECT_EQ(FormatarTelefone(T("1132654321")), T("11 3265-4321"));
  EXPECT_EQ(FormatarTelefone(T("3265-4321")), T("32654321"));
}
}  // namespace
