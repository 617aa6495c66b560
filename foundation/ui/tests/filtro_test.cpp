// The filter holder a form hands to the lookup.
#include "foundation/ui/filtro.h"

#include <QVariant>
#include <gtest/gtest.h>

TEST(tFiltro, EntradasPorNomeSemCaixa) {
  tFiltro f;
  QStringList linhas{"cliente.campos=cidade,uf", "cliente.filtro=tipo = 'J'", "CodCli=ativo=1"};
  f.setProperty("Filtro", linhas);
  linhas.clear();   // the holder keeps its own copy
  EXPECT_EQ(f.Filtro().size(), 3);
  EXPECT_EQ(f.Valor("CLIENTE.CAMPOS"), "cidade,uf");
  EXPECT_EQ(f.Valor("cliente.filtro"), "tipo = 'J'");
  EXPECT_EQ(f.Valor("codcli"), "ativo=1");   // only the first "=" separates
  EXPECT_TRUE(f.Valor("produto.filtro").isEmpty());
}
