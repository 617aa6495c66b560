#include <gtest/gtest.h>

#include "foundation/texto/preencher.h"
#include "foundation/texto/separar.h"
#include "foundation/texto/vetores.h"

namespace {
QString T(const char* s) { return QString::fromUtf8(s); }

TEST(SepararTexto, TiraItensDaFrente) {
  QString texto = T("a;b;c;d"), a = T("x"), b = T("x");
  SepararTexto(texto, {&a, &b}, T(";"));
  EXPECT_EQ(a, T("a"));
  EXPECT_EQ(b, T("b"));
  EXPECT_EQ(texto, T("c;d"));
}

TEST(SepararTexto, SemDelimitadorORestoVaiParaOItemEOsDemaisFicamVazios) {
  QString texto = T("a;b"), a, b, c = T("velho");
  SepararTexto(texto, {&a, &b, &c}, T(";"));
  EXPECT_EQ(a, T("a"));
  EXPECT_EQ(b, T("b"));
  EXPECT_EQ(c, QString());
  EXPECT_EQ(texto, QString());
}

TEST(SepararTexto, DelimitadorVazioNuncaEAchado) {
  QString texto = T("a;b"), a, b;
  SepararTexto(texto, {&a, &b}, QString());
  EXPECT_EQ(a, T("a;b"));
  EXPECT_EQ(b, QString());
}

TEST(SepararTexto, TextoLongoNaoECortado) {
  const QString longo = Replicar(T("x"), 20000);
  QString texto = T("a|") + longo, a;
  SepararTexto(texto, {&a}, T("|"));
  EXPECT_EQ(texto, longo);
}

TEST(JuntarListaSemRepetir, ElementosExatos) {
  struct Caso {
    const char *itens, *lista, *esperado;
  } casos[] = {
      {"3,10", "1,2", "1,2,3,10"},
      {"1", "10,11", "10,11,1"},   // "1" is not an element of "10,11"
      {"2,1", "1,2", "1,2"},
      {"1,2", "", "1,2"},
      {"3,3", "1", "1,3"},
      {"4", "1,,2", "1,2,4"},
      {" 5", "  1", "1,5"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(JuntarListaSemRepetir(T(c.itens), T(c.lista), T(",")), T(c.esperado)) << c.itens << " + " << c.lista;
}

TEST(LocalizarNaLista, PrimeiroIgualComCaixa) {
  const QStringList l{T("ab"), T("AB"), T("ab")};
  EXPECT_EQ(LocalizarNaLista(l, T("ab")), 0);
  EXPECT_EQ(LocalizarNaLista(l, T("AB")), 1);
  EXPECT_EQ(LocalizarNaLista(l, T("Ab")), -1);
}

TEST(OrdenarVetor, Crescente) {
  std::vector<int> v{5, -1, 3, 3, 0};
  OrdenarVetor(v);
  EXPECT_EQ(v, (std::vector<int>{-1, 0, 3, 3, 5}));
}
}  // namespace
