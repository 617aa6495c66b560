// test-label: unit
// What a sheet of labels holds before anything is drawn: barcode texts per
// kind and symbology, field texts, the start position, page breaks and the
// label-sized paper.
#include <gtest/gtest.h>

#include "business/linha_etiqueta.h"
#include "inventory/labels/campos_etiqueta.h"
#include "inventory/labels/plano_etiquetas.h"

namespace {

using S = SimbologiaEtiqueta;

QStringList Campos(std::initializer_list<std::pair<int, QString>> valores, int quantos) {
  QStringList f;
  for (int i = 0; i < quantos; ++i) f << QString();
  for (const auto& [i, v] : valores) f[i] = v;
  return f;
}

TEST(PlanoEtiquetas, TextoDasBarrasPorTipoESimbologia) {
  const QStringList produto = Campos({{0, "12"}, {2, "REF7"}, {16, "7891000000014"}}, kCamposLinhaProduto);
  const QStringList sete = Campos({{0, "1234567"}}, kCamposLinhaProduto);
  const QStringList letras = Campos({{0, "AB12"}}, kCamposLinhaProduto);
  const QStringList etapa = Campos({{0, "12"}, {1, "345"}, {2, "5"}, {3, "6789"}, {5, "44"}}, kCamposLinhaEtapa);
  const QStringList funcionario = {"42", "42", "ANA", "1"};
  struct Caso {
    int tipo;
    S simbologia;
    QString campo;
    QStringList f;
    QString texto;
  } casos[] = {
      {kEtiquetaProdutos, S::Intercalado2de5, "cod", produto, "000012"},
      {kEtiquetaProdutos, S::Intercalado2de5, "", sete, "1234567"},
      {kEtiquetaProdutos, S::Intercalado2de5, "cod", letras, "000000"},
      {kEtiquetaProdutos, S::Ean13, "codean", produto, "7891000000014"},
      {kEtiquetaProdutos, S::Code128C, "cod", produto, QStringLiteral("Ò000012")},
      {kEtiquetaProdutos, S::Intercalado2de5, "CODBAR", produto, "000000"},
      {kEtiquetaEtapas, S::Code128C, "cod", etapa, QStringLiteral("Ò00120003450006789005")},
      {kEtiquetaEtapas, S::Intercalado2de5, "codbar", etapa, "000044"},
      {kEtiquetaEtapas, S::Intercalado2de5, "cod", etapa, "000000"},
      {kEtiquetaFuncionarios, S::Intercalado2de5, "cod", funcionario, QStringLiteral("Ò00000042")},
      {kEtiquetaFuncionarios, S::Ean13, "cod", funcionario, QStringLiteral("Ò00000042")},
      {7, S::Code128C, "cod", funcionario, QStringLiteral("Ò00000042")},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(TextoBarrasEtiqueta(c.tipo, c.simbologia, c.campo, c.f), c.texto)
        << c.tipo << " " << c.texto.toStdString();
}

TEST(PlanoEtiquetas, SimbologiaDoIndiceDoLayout) {
  EXPECT_EQ(SimbologiaDoLayout(0), S::Intercalado2de5);
  EXPECT_EQ(SimbologiaDoLayout(1), S::Ean13);
  EXPECT_EQ(SimbologiaDoLayout(2), S::Code128C);
  EXPECT_EQ(SimbologiaDoLayout(7), S::Code128C);
}

TEST(PlanoEtiquetas, TextoDoCampo) {
  struct Caso {
    QString valor;
    OpcoesCampoEtiqueta o;
    QStringList linhas;
  } casos[] = {
      {"12,50", {{}, false, true}, {"0521"}},
      {"12,50", {{}, true, false}, {"12"}},
      {"-3,5", {{}, true, false}, {"-3,5"}},
      {"CAMISA POLO MANGA CURTA", {{}, false, false, 10, 2}, {"CAMISA", "POLO MANGA"}},
      {"PARALELEPIPEDO AZUL", {{}, false, false, 5, 1}, {"PARALELEPIPEDO"}},
      {"", {"FIXO", false, false}, {"FIXO"}},
      {"VALOR", {"FIXO", false, false}, {"VALOR"}},
      {"", {{}, false, false}, {}},
  };
  for (const Caso& c : casos) EXPECT_EQ(LinhasCampoEtiqueta(c.valor, c.o), c.linhas) << c.valor.toStdString();
}

TEST(PlanoEtiquetas, PosicaoInicialEGradeSemZero) {
  const PosicaoEtiqueta p = PosicaoInicialEtiqueta(GradeEtiquetas(4, 3), 6);
  EXPECT_EQ(p.linha, 1);
  EXPECT_EQ(p.coluna, 1);
  for (int inicio : {0, -2, 1}) {
    const PosicaoEtiqueta q = PosicaoInicialEtiqueta(GradeEtiquetas(4, 3), inicio);
    EXPECT_EQ(q.linha + q.coluna, 0) << inicio;
  }
  const GradeEtiquetas zero(0, 0);
  EXPECT_EQ(zero.porLinha, 1);
  EXPECT_EQ(zero.linhasFolha, 1);
}

TEST(PlanoEtiquetas, QuebrasDePaginaSemFolhaVaziaNoFim) {
  // Quantity 3, two across, one row: two pages and no third.
  std::vector<EtiquetaPlanejada> plano = PlanejarEtiquetas({3}, GradeEtiquetas(2, 1), 1);
  ASSERT_EQ(plano.size(), 3u);
  EXPECT_EQ(plano[0].posicao.pagina, 0);
  EXPECT_EQ(plano[1].posicao.coluna, 1);
  EXPECT_EQ(plano[2].posicao.pagina, 1);
  EXPECT_EQ(plano[2].posicao.coluna, 0);
  // A list that fills the sheet exactly, followed by unticked lines.
  plano = PlanejarEtiquetas({2, 0, 0}, GradeEtiquetas(2, 1), 1);
  ASSERT_EQ(plano.size(), 2u);
  EXPECT_EQ(plano.back().posicao.pagina, 0);
  // Lines in order, each with its copies; the start label moves the first.
  plano = PlanejarEtiquetas({1, 0, 2}, GradeEtiquetas(2, 2), 4);
  ASSERT_EQ(plano.size(), 3u);
  EXPECT_EQ(plano[0].indiceLinha, 0);
  EXPECT_EQ(plano[0].posicao.linha, 1);
  EXPECT_EQ(plano[0].posicao.coluna, 1);
  EXPECT_EQ(plano[1].indiceLinha, 2);
  EXPECT_EQ(plano[1].posicao.pagina, 1);
  EXPECT_EQ(plano[2].posicao.coluna, 1);
}

TEST(PlanoEtiquetas, CopiasPorTipo) {
  EXPECT_EQ(CopiasLinhaEtiqueta(kEtiquetaProdutos, {"1", "3"}), 3);
  EXPECT_EQ(CopiasLinhaEtiqueta(kEtiquetaProdutos, {"1", "1,5"}), 0);
  EXPECT_EQ(CopiasLinhaEtiqueta(kEtiquetaProdutos, {"1", "-2"}), 0);
  EXPECT_EQ(CopiasLinhaEtiqueta(kEtiquetaEtapas, {"1", "x", "9"}), 1);
  EXPECT_EQ(CopiasLinhaEtiqueta(kEtiquetaFuncionarios, {"42", "42", "ANA", "2"}), 2);
}

TEST(PlanoEtiquetas, PapelDoTamanhoDasEtiquetas) {
  const PapelEtiquetas p = PapelEtiquetasDe(355, 250, GradeEtiquetas(3, 2), 4);
  EXPECT_EQ(p.largura, 1242);
  EXPECT_EQ(p.comprimento, 540);
}

TEST(PlanoEtiquetas, ValoresDosCamposPorTipo) {
  const QStringList produto = Campos({{2, "REF"}, {5, "  12,50"}, {7, "Roupas"}, {12, "AZ"}, {21, "77"}}, kCamposLinhaProduto);
  const ConsultaProdutoEtiqueta consulta{"10,00", "11,00", "9,00", "7"};
  EXPECT_EQ(ValorCampoEtiqueta(kEtiquetaProdutos, "CodBar", produto, consulta), "REF");
  EXPECT_EQ(ValorCampoEtiqueta(kEtiquetaProdutos, "codpad", produto, consulta), "AZ");
  EXPECT_EQ(ValorCampoEtiqueta(kEtiquetaProdutos, "SecMer", produto, consulta), "Roupas");
  EXPECT_EQ(ValorCampoEtiqueta(kEtiquetaProdutos, "Tab2", produto, consulta), "11,00");
  EXPECT_EQ(ValorCampoEtiqueta(kEtiquetaProdutos, "CodSecMer", produto, consulta), "7");
  EXPECT_EQ(ValorCampoEtiqueta(kEtiquetaProdutos, "NumOrdPro", produto, consulta), "77");
  EXPECT_EQ(ValorCampoEtiqueta(kEtiquetaProdutos, "Tex", produto, consulta), "");
  const QStringList etapa = Campos({{0, "12"}, {9, "003"}, {12, "Sub"}, {22, "1,5"}}, kCamposLinhaEtapa);
  EXPECT_EQ(ValorCampoEtiqueta(kEtiquetaEtapas, "CodPedPro", etapa, consulta), "12");
  EXPECT_EQ(ValorCampoEtiqueta(kEtiquetaEtapas, "CodSecMer", etapa, consulta), "003");
  EXPECT_EQ(ValorCampoEtiqueta(kEtiquetaEtapas, "SubSec", etapa, consulta), "Sub");
  EXPECT_EQ(ValorCampoEtiqueta(kEtiquetaEtapas, "TemDetOpe", etapa, consulta), "1,5");
  EXPECT_EQ(ValorCampoEtiqueta(kEtiquetaFuncionarios, "Fun", {"42", "42", "ANA", "1"}, consulta), "ANA");
  EXPECT_EQ(CamposLayoutEtiqueta(kEtiquetaProdutos).size(), 22);
  EXPECT_EQ(CamposLayoutEtiqueta(kEtiquetaEtapas).size(), 22);
  EXPECT_EQ(CamposLayoutEtiqueta(9).size(), 3);
}

}  // namespace
