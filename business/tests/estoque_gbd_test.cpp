// Stock postings in database-manager mode: the exact requests the manager
// reads, and what its answers make of the result.
#include <gtest/gtest.h>

#include "business/estoque.h"
#include "business/estoque_itens.h"
#include "business/quadro.h"
#include "business/tests/par_gbd.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

class EstoqueGbd : public Gbd {};

TEST_F(EstoqueGbd, BaixarEstoqueEnviaSaidaEstornoEPedido) {
  Responder("f\r\n");
  UltimaMensagemErro = "antiga";
  EXPECT_TRUE(BaixarEstoque(true, false, 321));
  EXPECT_TRUE(UltimaMensagemErro.isEmpty());
  EXPECT_EQ(pedido, QByteArray("f BaixarEstoque\r\nSepMilhar=.\r\nSepDecimal=,\r\nsaida=true\r\nestorno=false\r\n"
                               "CodPed=321\r\n"));
  Responder("e\r\nPedido bloqueado\r\n");
  EXPECT_FALSE(BaixarEstoque(false, true, 9));
  EXPECT_EQ(UltimaMensagemErro, "|Pedido bloqueado");
  EXPECT_TRUE(pedido.contains("\r\nsaida=false\r\nestorno=true\r\nCodPed=9\r\n"));
}

TEST_F(EstoqueGbd, InserirItemMercadoriaEnviaOsTextosComoRecebidosSemOLote) {
  Responder("f ok\r\n57\r\n");
  UltimaMensagemErro = "antiga";
  EXPECT_EQ(InserirItemMercadoria("ReqMat", 12, true, "7\t8", "1,5\t2", "10,00", "0,50", "8,00", "3", "18", "Caixa",
                                  "L1"),
            57);
  EXPECT_TRUE(UltimaMensagemErro.isEmpty());
  EXPECT_EQ(pedido, QByteArray("f InserirItemMercadoria\r\nSepMilhar=.\r\nSepDecimal=,\r\nTabMas=ReqMat\r\n"
                               "CodTabMas=12\r\nCodMer=7\t8\r\nQuaVen=1,5\t2\r\nValVen=10,00\r\nValDes=0,50\r\n"
                               "ValCus=8,00\r\nPorCom=3\r\nAliIcm=18\r\nDesIte=Caixa\r\nSomarQtd=1\r\n"));
}

TEST_F(EstoqueGbd, InserirItemMercadoriaComErroDevolveZeroEAMensagem) {
  Responder("e\r\nSem estoque\r\n");
  EXPECT_EQ(InserirItemMercadoria("DifEst", 3, false, "7", "1", "1", "", "", "", "", "", ""), 0);
  EXPECT_EQ(UltimaMensagemErro, "|Sem estoque");
  EXPECT_TRUE(pedido.endsWith("DesIte=\r\nSomarQtd=0\r\n"));
}

TEST_F(EstoqueGbd, DevolverItemVendaRecusaEmModoGerenciador) {
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("rotina nao disponivel para uso em gbd", 1);
  EXPECT_FALSE(DevolverItemVenda("PedSai", "1", "1", "10/03/2024"));
  EXPECT_TRUE(pedido.isEmpty());
  EXPECT_FALSE(QFile::exists(requisicao));
}

}  // namespace
