// test-label: db
// The configuration key "NfeNew" picks the newer sales-order and invoice
// forms only when it is "1" and the newer form is registered.
#include <gtest/gtest.h>

#include "foundation/geral/tests/banco_geral.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"
#include "shell/menu_principal_acoes.h"
#include "shell/menu_principal_itens.h"

namespace {
const ItemMenuPrincipal& ItemGemeo(const char* caminho) {
  for (const auto& i : ItensMenuPrincipal())
    if (QString::fromUtf8(i.caminho) == QString::fromUtf8(caminho)) return i;
  throw std::runtime_error(caminho);
}

class GemeoTeste : public BancoGeral {};
}  // namespace

TEST_F(GemeoTeste, NfeNewPicksTheTwinOnlyWhenOne) {
  struct Caso {
    const char* valor;  // nullptr: key missing
    const char* venda;
    const char* nota;
  };
  const Caso casos[] = {
      {nullptr, "tcadPedSai", "tCadNotFis"},
      {"", "tcadPedSai", "tCadNotFis"},
      {"0", "tcadPedSai", "tCadNotFis"},
      {"2", "tcadPedSai", "tCadNotFis"},
      {"1", "tcadPedSaiNew", "tCadNotFisNew"},
  };
  // Until the twins exist, "1" still opens the base forms.
  conexao->ExecSQL("insert into config (con, val) values ('NfeNew', '1')");
  if (!FormularioRegistrado("tcadPedSaiNew")) EXPECT_EQ(ClasseDoItem(ItemGemeo("Co&mercial|Vendas")), "tcadPedSai");
  if (!FormularioRegistrado("tCadNotFisNew"))
    EXPECT_EQ(ClasseDoItem(ItemGemeo("Fa&turamento|Emitir Nota Fiscal")), "tCadNotFis");
  RegistrarFormulario("tcadPedSaiNew", [](QWidget* dono) -> TForm* { return new TForm(dono); });
  RegistrarFormulario("tCadNotFisNew", [](QWidget* dono) -> TForm* { return new TForm(dono); });
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.valor ? c.valor : "(missing)");
    conexao->ExecSQL("delete from config");
    if (c.valor) conexao->ExecSQL("insert into config (con, val) values ('NfeNew', $1)", {QString(c.valor)});
    EXPECT_EQ(ClasseDoItem(ItemGemeo("Co&mercial|Vendas")), c.venda);
    EXPECT_EQ(ClasseDoItem(ItemGemeo("Fa&turamento|Emitir Nota Fiscal")), c.nota);
    // The received invoice has no twin.
    EXPECT_EQ(ClasseDoItem(ItemGemeo("Fa&turamento|Lançar Nota Fiscal Recebida")), "tCadNotFis");
  }
}
