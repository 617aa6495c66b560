// test-label: unit
// The label lines every caller hands to the label form, and the totals the
// form shows for each kind.
#include <gtest/gtest.h>

#include "business/linha_etiqueta.h"

namespace {

TEST(LinhaEtiqueta, ProdutoTemVinteEDoisCamposCadaUmSeguidoDeTab) {
  ValoresLinhaProduto v;
  v.cod = QStringLiteral("00012");
  v.quantidade = QStringLiteral("3");
  v.CodPad = QStringLiteral("7");
  v.Mar = QStringLiteral("ACME");
  v.NumOrdPro = QStringLiteral("99");
  const QString linha = MontarLinhaProduto(v);
  ASSERT_TRUE(linha.endsWith(u'\t'));
  const QStringList f = linha.split(u'\t');
  ASSERT_EQ(f.size(), kCamposLinhaProduto + 1);
  EXPECT_EQ(f[0], "00012");
  EXPECT_EQ(f[1], "3");
  EXPECT_EQ(f[12], "7");   // the colour where the form reads it
  EXPECT_EQ(f[15], "ACME");
  EXPECT_EQ(f.count("ACME"), 1);
  EXPECT_EQ(f[21], "99");
}

TEST(LinhaEtiqueta, FuncionarioRepeteOCodigoETerminaComTresVazios) {
  EXPECT_EQ(MontarLinhaFuncionario("42", "ANA", "2"), "42\t42\tANA\t2\t\t\t\t");
}

TEST(LinhaEtiqueta, TotalPorTipo) {
  struct Caso {
    int tipo;
    QStringList marcadas;
    int total;
  } casos[] = {
      {kEtiquetaProdutos, {"1\t2\t", "2\t3\t"}, 5},
      {kEtiquetaProdutos, {"1\t1,5\t", "2\tx\t", "3\t\t", "4\t"}, 0},
      {kEtiquetaProdutos, {}, 0},
      {kEtiquetaEtapas, {"12\t345\t5\t", "1\t2\t9\t"}, 2},
      {kEtiquetaFuncionarios, {"42\t42\tANA\t2\t\t\t\t", "7\t7\tBIA\t3\t\t\t\t"}, 5},
      {5, {"42\t42\tANA\t4\t\t\t\t"}, 4},
  };
  for (const Caso& c : casos) EXPECT_EQ(TotalEtiquetas(c.tipo, c.marcadas), c.total) << c.marcadas.join('|').toStdString();
}

}  // namespace
