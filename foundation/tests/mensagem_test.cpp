// The message procedures hand every box to the dialog seam.
#include "foundation/mensagem.h"

#include <gtest/gtest.h>
#include <stdexcept>

#include "testsupport/dialogos_roteiro.h"

TEST(Mensagem, ExibirMensagemDevolveARespostaDoDialogo) {
  DialogosRoteiro d;
  d.EsperarMensagem("Confirma Exclusão?", 1).EsperarMensagem("Confirma Exclusão?", 2);
  EXPECT_EQ(ExibirMensagem("Excluir", "Confirma Exclusão?", 2, 3), 1);
  EXPECT_EQ(ExibirMensagem("Excluir", "Confirma Exclusão?", 2, 2), 2);
  ASSERT_EQ(d.Pedidos().size(), 2u);
  EXPECT_EQ(d.Pedidos()[0].titulo, "Excluir");
  EXPECT_EQ(d.Pedidos()[0].figura, 2);
  EXPECT_EQ(d.Pedidos()[0].botoes, 3);
}

TEST(Mensagem, AguardeNaoEsperaEFecharMensagemFecha) {
  DialogosRoteiro d;
  EXPECT_EQ(ExibirMensagem("Aguarde", "Testando o certificado digital", 4, 0), 0);
  FecharMensagem();
  EXPECT_EQ(d.FechamentosDeMensagem(), 1);
  ASSERT_EQ(d.Pedidos().size(), 1u);
  EXPECT_EQ(d.Pedidos()[0].botoes, 0);
}

TEST(Mensagem, BotoesDoChamadorComSuasLegendas) {
  DialogosRoteiro d;
  d.EsperarMensagem("Cadastro Incompleto", 1);
  EXPECT_EQ(ExibirMensagemBotoes("Cadastro Incompleto", "O que você deseja fazer?", 1, {2, 1},
                                 {"Preencher o Campo", "Cancelar Operação"}),
            1);
  ASSERT_EQ(d.Pedidos().size(), 1u);
  EXPECT_EQ(d.Pedidos()[0].legendas, QStringList({"Preencher o Campo", "Cancelar Operação"}));
  EXPECT_EQ(d.Pedidos()[0].figura, 1);
}

TEST(Mensagem, BotoesSemLegendaSuficienteSaoErroDoChamador) {
  DialogosRoteiro d;
  EXPECT_THROW(ExibirMensagemBotoes("t", "m", 1, {1, 2, 3}, {"um", "dois"}), std::invalid_argument);
  EXPECT_TRUE(d.Pedidos().empty());
}

TEST(Mensagem, CatalogoPelaChaveSemDistinguirCaixa) {
  DialogosRoteiro d;
  d.EsperarMensagem("Condições de Pagamento", 1);
  EXPECT_EQ(ExibirMensagemCatalogo("CONPAG_NAOCAD"), 1);
  ASSERT_EQ(d.Pedidos().size(), 1u);
  const auto& p = d.Pedidos()[0];
  EXPECT_EQ(p.titulo, "Condições de Pagamento");
  EXPECT_EQ(p.texto,
            "Não existe Condições de Pagamento cadastrada.|Cadastre as condições de pagamento para poder usar esse "
            "recurso");
  EXPECT_EQ(p.figura, 4);
  EXPECT_EQ(p.botoes, 1);
}

TEST(Mensagem, ChaveForaDoCatalogoFalha) {
  DialogosRoteiro d;
  EXPECT_THROW(ExibirMensagemCatalogo("NaoExiste"), std::out_of_range);
}

TEST(Mensagem, PerguntarValorSoEntregaOTextoConfirmado) {
  DialogosRoteiro d;
  d.EsperarValor("Motivo", 1, "cliente pediu").EsperarValor("Motivo", 2, "ignorado");
  int codigo = 0;
  QString resposta = "antiga";
  PerguntarValor("Operação", "Digite o Motivo", "", 0, codigo, resposta);
  EXPECT_EQ(codigo, 1);
  EXPECT_EQ(resposta, "cliente pediu");
  PerguntarValor("Operação", "Digite o Motivo", "", 2, codigo, resposta);
  EXPECT_EQ(codigo, 2);
  EXPECT_TRUE(resposta.isEmpty());
  EXPECT_EQ(d.Pedidos()[1].botoes, 2);   // the kind travels with the prompt
}
