// test-label: db
// The lookups of the stage and cell registers: written by the start-up's
// corrective routine when production is on, and found by the code fields
// of the composition dialog and of the transfer panel.
#include <gtest/gtest.h>

#include "foundation/ini/perfil.h"
#include "production/orders/requests/tests/banco_pedido.h"
#include "shell/corretivas/rotinas_corretivas.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

TEST_F(PedidoBanco, TheStartUpWritesTheStageAndCellLookupsOnce) {
  DialogosRoteiro dialogos;
  RotinasCorretivas();
  for (const auto& p : dialogos.Pedidos()) ADD_FAILURE() << p.titulo.toStdString() << ": " << p.texto.toStdString();
  TPerfil find("\\ini\\find.ini");
  EXPECT_EQ(find.ReadString("EtaProMe", "Tabela"), "etaprome");
  EXPECT_EQ(find.ReadString("EtaProMe", "Campo1"), "etaprome.etapromer|30|Etapa");
  EXPECT_EQ(find.ReadString("CelPro", "Caption"), "Encontrar Célula de Produção");
  EXPECT_EQ(TPerfil("\\ini\\finpro.ini").ReadString("CelPro", "Campo1"), "celpro.celpro|30|Célula");
}

}  // namespace
