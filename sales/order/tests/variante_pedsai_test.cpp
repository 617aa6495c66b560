// The list filters of the sales order form from the rights, the user's
// seller and the installation's company option.
#include <gtest/gtest.h>

#include "foundation/db/tests/qstring_gtest.h"
#include "sales/order/politica_venda_nova.h"
#include "sales/order/variante_pedsai.h"

namespace {

TEST(FiltroListaVenda, PelosDireitosVendedorEEmpresa) {
  const struct {
    bool visTotPed, visVenOutVen;
    const char* vendedor;
    bool soEmpresa;
    const char* filtro;
    bool incompleto;
  } casos[] = {
      {true, true, "", false, "", false},
      {false, true, "", false, "(bai<>1 or bai is null)", false},
      {true, false, "7", false, "CodVen=7", false},
      {true, false, "", false, "codven=9999", true},
      {true, false, "7 or 1=1", false, "codven=9999", true},
      {false, false, "3", true, "(bai<>1 or bai is null)  and CodVen=3  and CodCat =2", false},
      {true, true, "", true, "CodCat =2", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.filtro);
    const FiltroListaVendas f = VariantePedSaiAntiga().FiltroLista(c.visTotPed, c.visVenOutVen, c.vendedor, c.soEmpresa, 2);
    EXPECT_EQ(f.filtro, c.filtro);
    EXPECT_EQ(f.cadastroIncompleto, c.incompleto);
  }
}

TEST(FiltroListaVenda, MensagemDoCadastroIncompleto) {
  const VariantePedSai& v = VariantePedSaiAntiga();
  EXPECT_EQ(v.TituloCadastroIncompleto, "Cadastro Incompleto");
  EXPECT_EQ(v.TextoCadastroIncompleto("Bia", "12"),
            "Entre em Cadastro > Funcionário/Vendedor,|procure o Bia,|preencha o campo Cód.Usuário com 12,|feche o "
            "programa e abra novamente.");
  EXPECT_EQ(v.Legenda, "Vendas");
}

TEST(FiltroListaVenda, CadastroDeVendasSoFiltraEmpresaEscolhida) {
  const VariantePedSai& v = VariantePedSaiNova();
  EXPECT_EQ(v.Legenda, "Cadastro de Vendas");
  EXPECT_EQ(v.FiltroLista(true, true, "", true, 0).filtro, "");
  EXPECT_EQ(v.FiltroLista(true, true, "", true, 2).filtro, "CodCat =2");
  EXPECT_EQ(v.FiltroLista(false, false, "3", false, 2).filtro, "(bai<>1 or bai is null)  and CodVen=3");
}

}  // namespace
