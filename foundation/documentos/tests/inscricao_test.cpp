#include <gtest/gtest.h>

#include <string>

#include "foundation/documentos/inscricao.h"
#include "foundation/erros.h"

namespace {
// A fake library that records what it was given.
std::string numeroRecebido, ufRecebida;
int respostaFalsa = 0;
int Falsa(const char* numero, const char* uf) {
  numeroRecebido = numero;
  ufRecebida = uf;
  return respostaFalsa;
}

class Inscricao : public ::testing::Test {
protected:
  void TearDown() override { DefinirBibliotecaInscricao(nullptr); }
};

TEST_F(Inscricao, SemBibliotecaTudoPassa) {
  EXPECT_TRUE(ValidarInscricaoEstadual(QStringLiteral("123"), QStringLiteral("SP")));
}

TEST_F(Inscricao, TiraMEEPontuacaoEUsaARespostaDaBiblioteca) {
  const BibliotecaInscricao falsa{&Falsa};
  DefinirBibliotecaInscricao(&falsa);
  respostaFalsa = 0;
  EXPECT_TRUE(ValidarInscricaoEstadual(QStringLiteral("110.042.490.114-ME"), QStringLiteral("SP")));
  EXPECT_EQ(numeroRecebido, "110042490114");
  EXPECT_EQ(ufRecebida, "SP");
  respostaFalsa = 1;
  EXPECT_FALSE(ValidarInscricaoEstadual(QStringLiteral("1"), QStringLiteral("SP")));
  respostaFalsa = 7;
  EXPECT_FALSE(ValidarInscricaoEstadual(QStringLiteral("1"), QStringLiteral("SP")));
}

TEST_F(Inscricao, BibliotecaSemAFuncaoLevantaErro) {
  const BibliotecaInscricao semFuncao{};
  DefinirBibliotecaInscricao(&semFuncao);
  try {
    ValidarInscricaoEstadual(QStringLiteral("1"), QStringLiteral("SP"));
    FAIL() << "esperava erro";
  } catch (const tMeuErro& e) {
    EXPECT_EQ(e.Mensagem(), QString::fromUtf8("Entrypoint Download não encontrado na Dll"));
  }
}
}  // namespace
