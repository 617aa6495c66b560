// The request/answer exchange with the database manager, against the fake
// peer of par_gbd.h.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "business/alterar_registro.h"
#include "business/gbd.h"
#include "business/quadro.h"
#include "business/tests/par_gbd.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {

TEST_F(Gbd, AlterarRegistroEscreveOPedidoExatoELeAChave) {
  Responder("f ok\r\n345\r\n");
  UltimaMensagemErro = "antiga";
  QString chave;
  ASSERT_TRUE(AlterarRegistro("PedSai", chave, {"CodCli", "Cid"}, {"12", "São Paulo"}, true, {"Sit=1"}));
  EXPECT_EQ(chave, "345");
  EXPECT_TRUE(UltimaMensagemErro.isEmpty());
  // Windows-1252, CR LF, lists joined with character 14, no default values.
  EXPECT_EQ(pedido, QByteArray("f AlterarRegistro\r\n[Parametros]\r\nSepMilhar=.\r\nSepDecimal=,\r\n"
                               "Tabela=PedSai\r\nVlrChavePrimaria=\r\nCampos=CodCli\x0e"
                               "Cid\r\nValores=12\x0eS\xe3o Paulo\r\nInserir=1\r\n"));
  EXPECT_FALSE(QFile::exists(resposta));
  EXPECT_TRUE(QFile::exists(requisicao));   // kept until the next exchange
}

TEST_F(Gbd, SeparadorVazioViajaSemCaractere) {
  SeparadorMilhar = QChar();
  Responder("f\r\n9\r\n");
  QString chave = "9";
  ASSERT_TRUE(AlterarRegistro("PedSai", chave, {"Obs"}, {"x"}, false));
  EXPECT_TRUE(pedido.contains("\r\nSepMilhar=\r\nSepDecimal=,\r\n"));
  EXPECT_TRUE(pedido.contains("\r\nVlrChavePrimaria=9\r\n"));
  EXPECT_TRUE(pedido.endsWith("Inserir=0\r\n"));
}

TEST_F(Gbd, RespostaDeErroViraMensagemComUmaLinhaPorItem) {
  Responder("e falhou\r\nlinha um\r\nlinha dois\r\nlinha tr\xeas\r\n");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Erro", 1);
  QString chave = "7";
  EXPECT_FALSE(AlterarRegistro("PedSai", chave, {"Obs"}, {"x"}, false));
  EXPECT_EQ(UltimaMensagemErro, "|linha um|linha dois|linha três");
  EXPECT_EQ(chave, "7");
  ASSERT_EQ(dialogos.Pedidos().size(), 1u);
  EXPECT_EQ(dialogos.Pedidos()[0].texto, "|linha um|linha dois|linha três");
  EXPECT_EQ(dialogos.Pedidos()[0].figura, 1);
  EXPECT_FALSE(QFile::exists(resposta));
}

TEST_F(Gbd, SemRespostaEsgotaOPrazoDe86SegundosDoRelogio) {
  agora = QDateTime(QDate(2024, 3, 10), QTime(23, 59, 30));   // crosses midnight
  const RespostaGBD r = ExecutarComandoGBD("BaixarEstoque", {LinhaSepMilhar(), LinhaSepDecimal(), "CodPed=5"});
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.mensagem, "|GBD não gerou arquivo resposta");
  EXPECT_GT(dormido, 86400);
  EXPECT_LT(dormido, 86700);
  EXPECT_FALSE(QFile::exists(resposta));
  EXPECT_EQ(Ler(requisicao), QByteArray("f BaixarEstoque\r\nSepMilhar=.\r\nSepDecimal=,\r\nCodPed=5\r\n"));
}

TEST_F(Gbd, AlterarRegistroSemRespostaFalhaComAMensagemDoCliente) {
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("GBD não gerou arquivo resposta", 1);
  QString chave;
  EXPECT_FALSE(AlterarRegistro("PedSai", chave, {"Obs"}, {"x"}, true));
  EXPECT_EQ(UltimaMensagemErro, "|GBD não gerou arquivo resposta");
}

TEST_F(Gbd, EsperaOByteDeStatusFicarPronto) {
  Responder("f\r\n1\r\n", 5);
  const RespostaGBD r = ExecutarComandoGBD("InserirItemProducao", {"1", "2", "3", "4"});
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.Resultado(), "1");
}

TEST_F(Gbd, StatusQueNuncaFicaProntoTambemTemPrazo) {
  Responder("x\r\n1\r\n");   // an answer whose status byte never becomes e or f
  const RespostaGBD r = ExecutarComandoGBD("InserirItemProducao", {"1"});
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.mensagem, "|GBD não gerou arquivo resposta");
  EXPECT_LT(dormido, 2 * 86400 + 1000);
}

TEST_F(Gbd, ContaPagarApagaTambemORequisicao) {
  Responder("f\r\n88\r\n");
  const RespostaGBD r = ExecutarComandoGBD("CadastrarContaPagarComCodigoPedidoEntrada", {"10"}, true);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.Resultado(), "88");
  EXPECT_FALSE(QFile::exists(requisicao));
  EXPECT_FALSE(QFile::exists(resposta));
}

TEST_F(Gbd, ApagaOParAntigoAntesDeEscrever) {
  Gravar(resposta, "f\r\nvelha\r\n");   // left by an earlier exchange
  Responder("f\r\nnova\r\n");
  EXPECT_EQ(ExecutarComandoGBD("RetornaDataSistema", {}).Resultado(), "nova");
}

TEST_F(Gbd, StatusReescreveSoOPrimeiroByte) {
  Gravar(requisicao, "g Comando\r\nA=1\r\n");
  GravarStatusArquivoGBD(requisicao, u'f');
  EXPECT_EQ(Ler(requisicao), QByteArray("f Comando\r\nA=1\r\n"));
}

TEST_F(Gbd, MensagemDaRespostaSemLinhasExtras) {
  Gravar(resposta, QByteArray("e\r\ns\xf3 uma\r\n"));
  EXPECT_EQ(LerMensagemRespostaGBD(resposta), "|só uma");
  Gravar(resposta, "e");
  EXPECT_EQ(LerMensagemRespostaGBD(resposta), "");
}

}  // namespace
