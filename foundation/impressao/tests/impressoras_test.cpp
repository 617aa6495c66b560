#include <gtest/gtest.h>

#include "foundation/erros.h"
#include "foundation/impressao/impressoras.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/impressao_falsa.h"

namespace {

class Impressoras : public ::testing::Test {
protected:
  void TearDown() override { DefinirImpressoraAtual(QString()); }
  ImpressaoFalsa impressao;
};

TEST_F(Impressoras, CaminhoParaImpressaoBruta) {
  impressao.Adicionar(QStringLiteral("Epson"), QStringLiteral("Epson LX-300"));
  EXPECT_EQ(RetornaCaminhoImpressora(QStringLiteral("Matricial on LPT1:"), false), QStringLiteral("LPT1:"));
  EXPECT_EQ(RetornaCaminhoImpressora(QStringLiteral("Epson"), true), QStringLiteral("Epson"));
  EXPECT_EQ(RetornaCaminhoImpressora(QStringLiteral("Epson on USB001"), true), QStringLiteral("Epson"));
  EXPECT_EQ(RetornaCaminhoImpressora(QStringLiteral("Desconhecida"), false), QStringLiteral("Desconhecida"));
  EXPECT_EQ(LerDriverImpressora(QStringLiteral("Epson on USB001")), QStringLiteral("Epson LX-300"));
}

TEST_F(Impressoras, PapelDaImpressoraAtual) {
  DefinirImpressoraAtual(QStringLiteral("Epson"));
  int largura = 0, comprimento = 0, resolucao = 0, codigo = 0;
  ConfigurarPapelImpressora(largura, comprimento, resolucao, true, codigo);
  EXPECT_EQ(codigo, 9);
  EXPECT_EQ(largura, 2100);
  EXPECT_EQ(comprimento, 2970);
  EXPECT_GT(resolucao, 0);

  int l = 800, c = 30000, r = 0, cod = 256;
  ConfigurarPapelImpressora(l, c, r, false, cod);
  ConfigurarPapelImpressora(largura, comprimento, resolucao, true, codigo);
  EXPECT_EQ(codigo, 256);
  EXPECT_EQ(largura, 800);
  EXPECT_EQ(comprimento, 30000);

  cod = 5;
  ConfigurarPapelImpressora(l, c, r, false, cod);
  ConfigurarPapelImpressora(largura, comprimento, resolucao, true, codigo);
  EXPECT_EQ(codigo, 5);
  EXPECT_EQ(largura, 2159);
  EXPECT_EQ(comprimento, 3556);

  // A code without a size of its own leaves the sizes given alone.
  cod = 70;
  ConfigurarPapelImpressora(l, c, r, false, cod);
  largura = comprimento = 1;
  ConfigurarPapelImpressora(largura, comprimento, resolucao, true, codigo);
  EXPECT_EQ(codigo, 70);
  EXPECT_EQ(largura, 1);
  EXPECT_EQ(comprimento, 1);
}

TEST_F(Impressoras, StatusAvisaSoOsValoresConhecidos) {
  struct Caso {
    int status;
    const char* aviso;
  } casos[] = {{1, "Impressora em estado pause"}, {2, "Impressora com erro"}, {32, "Impressao offline"},
               {128, "Impressora está OffLine"},   {0, nullptr},                 {129, nullptr},
               {16, nullptr}};
  for (const Caso& c : casos) {
    impressao.Adicionar(QStringLiteral("Epson")).estado.status = c.status;
    DialogosRoteiro dialogos;
    if (c.aviso) dialogos.EsperarMensagem(QString::fromUtf8(c.aviso), 1);
    VerificarStatusImpressora(QStringLiteral("Epson"));
    EXPECT_EQ(dialogos.Pedidos().size(), c.aviso ? 1u : 0u) << c.status;
  }
}

TEST_F(Impressoras, StatusIlegivelLevantaErro) {
  impressao.Adicionar(QStringLiteral("Epson")).legivel = false;
  EXPECT_THROW(VerificarStatusImpressora(QStringLiteral("Epson")), tMeuErro);
  EXPECT_THROW(VerificarStatusImpressora(QStringLiteral("Nenhuma")), tMeuErro);
}

TEST_F(Impressoras, LimparFilaCancelaCadaFila) {
  impressao.Adicionar(QStringLiteral("A"));
  impressao.Adicionar(QStringLiteral("B"));
  LimparFilaImpressao();
  EXPECT_EQ(impressao.Limpezas(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
}

TEST(SemSistemaDeImpressao, NadaInstalado) {
  EXPECT_TRUE(SistemaImpressaoAtual().Impressoras().isEmpty());
  EXPECT_FALSE(ImpressoraInstalada(QStringLiteral("Epson")));
  EstadoImpressora e;
  QString erro;
  EXPECT_FALSE(SistemaImpressaoAtual().LerEstado(QStringLiteral("Epson"), e, erro));
  EXPECT_FALSE(erro.isEmpty());
}

}  // namespace
