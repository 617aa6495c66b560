// The purchase payables in database-manager mode: the exact request the
// manager reads, and what its answer makes of the result.
#include <gtest/gtest.h>

#include "business/contas_pagar_compra.h"
#include "business/quadro.h"
#include "business/tests/par_gbd.h"

namespace {

class PagarCompraGbd : public Gbd {};

TEST_F(PagarCompraGbd, PedidoVaiComoDigitadoERespostaEhOResultado) {
  Responder("f\r\n77|78\r\n");
  QString resultado;
  EXPECT_TRUE(CadastrarContaPagarComCodigoPedidoEntrada("50", resultado));
  EXPECT_EQ(resultado, "77|78");
  EXPECT_EQ(pedido, QByteArray("f CadastrarContaPagarComCodigoPedidoEntrada\r\n50\r\n"));
  // Unlike the other commands, this one leaves neither file behind.
  EXPECT_FALSE(QFile::exists(requisicao));
  EXPECT_FALSE(QFile::exists(resposta));
}

TEST_F(PagarCompraGbd, RespostaDeErroDeixaResultadoVazio) {
  Responder("e\r\nCompra bloqueada\r\n");
  QString resultado = "velho";
  EXPECT_FALSE(CadastrarContaPagarComCodigoPedidoEntrada("50", resultado));
  EXPECT_EQ(resultado, "");
  EXPECT_EQ(UltimaMensagemErro, "|Compra bloqueada");
  EXPECT_FALSE(QFile::exists(requisicao));
  EXPECT_FALSE(QFile::exists(resposta));
}

}  // namespace
