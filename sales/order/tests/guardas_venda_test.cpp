// The guards of a sale's changes as one table: the state, the operation and
// the message of the first guard that refuses.
#include <gtest/gtest.h>

#include "foundation/db/tests/qstring_gtest.h"
#include "sales/order/guardas_venda.h"

namespace {

struct CasoGuarda {
  const char* nome;
  OperacaoVenda operacao;
  EstadoVenda venda;
  int empresa;
  const char* cabecalho;   // "" no refusal
  const char* texto;
};

EstadoVenda Venda(bool exportou, int bai, int codCom, int codTroDev, bool consignado, int codCat = 1) {
  EstadoVenda e;
  e.exportou = exportou, e.bai = bai, e.codCom = codCom, e.codTroDev = codTroDev, e.itensConsignados = consignado;
  e.codCat = codCat;
  return e;
}

EstadoVenda ClienteBloqueado(bool editando) {
  EstadoVenda e;
  e.editando = editando, e.clienteBloqueado = true;
  return e;
}

const char* const Baixada = "Venda já baixada, estorne a venda para poder alterar";
const char* const Comissao = "Venda com Comissão já paga";

const CasoGuarda CasosGuarda[] = {
    {"EditarLivre", OperacaoVenda::Editar, Venda(false, 1, 1, 1, true), 1, "", ""},
    {"EditarExportada", OperacaoVenda::Editar, Venda(true, 0, 0, 0, false), 1, "Não pode Alterar", "Venda já exportada"},
    {"ExcluirExportada", OperacaoVenda::Excluir, Venda(true, 1, 1, 1, true), 1, "Não pode Alterar", "Venda já exportado"},
    {"ExcluirBaixada", OperacaoVenda::Excluir, Venda(false, 1, 1, 0, false), 1, "Não pode Excluir", Baixada},
    {"ExcluirComissao", OperacaoVenda::Excluir, Venda(false, 0, 3, 0, false), 1, "Não pode Excluir", Comissao},
    {"ExcluirComTroca", OperacaoVenda::Excluir, Venda(false, 0, 0, 4, true), 1, "Não pode Excluir",
     "Venda vinculado a Troca.||Remova a troca antes de excluir"},
    {"ExcluirConsignado", OperacaoVenda::Excluir, Venda(false, 0, 0, 0, true), 1, "Não pode Excluir",
     "Venda possui itens com origem no consignado."},
    {"ExcluirLivre", OperacaoVenda::Excluir, Venda(false, 0, 0, 0, false), 2, "", ""},
    {"InserirExportada", OperacaoVenda::InserirItens, Venda(true, 1, 1, 0, false), 1, "Não pode Alterar",
     "Venda já exportada"},
    {"InserirBaixada", OperacaoVenda::InserirItens, Venda(false, 1, 1, 0, false), 1, "Não pode Alterar", Baixada},
    {"InserirComissao", OperacaoVenda::InserirItens, Venda(false, 0, 1, 0, false), 1, "Não pode Alterar", Comissao},
    {"InserirComTrocaEConsignado", OperacaoVenda::InserirItens, Venda(false, 0, 0, 9, true), 7, "", ""},
    {"AlterarOutraEmpresa", OperacaoVenda::AlterarItem, Venda(true, 1, 0, 0, false, 2), 1, "Não pode alterar.",
     "Você está na empresa 1 e está tentando alterar um item da empresa 2. Troque de empresa para realizar esta "
     "operação."},
    {"AlterarSemEmpresaEscolhida", OperacaoVenda::AlterarItem, Venda(false, 0, 0, 0, false, 2), 0, "", ""},
    {"AlterarExportada", OperacaoVenda::AlterarItem, Venda(true, 1, 0, 0, false), 1, "Não pode Alterar",
     "Venda já exportada"},
    {"AlterarBaixada", OperacaoVenda::AlterarItem, Venda(false, 1, 1, 0, false), 1, "Não pode Alterar", Baixada},
    {"AlterarComissao", OperacaoVenda::AlterarItem, Venda(false, 0, 1, 0, false), 1, "Não pode Alterar", Comissao},
    {"ExcluirItemOutraEmpresa", OperacaoVenda::ExcluirItem, Venda(false, 0, 0, 0, false, 3), 1, "Não pode Excluir.",
     "Você está na empresa 1 e está tentando excluir um item da empresa 3. Troque de empresa para realizar esta "
     "operação."},
    {"ExcluirItemBaixada", OperacaoVenda::ExcluirItem, Venda(false, 1, 0, 0, false), 1, "Não pode Alterar", Baixada},
    {"ExcluirItemComTroca", OperacaoVenda::ExcluirItem, Venda(false, 0, 0, 5, true), 1, "", ""},
    {"TeclaClienteBloqueado", OperacaoVenda::TeclaCliente, ClienteBloqueado(true), 1, "Campo cliente bloqueado",
     "Verique se essa venda já está no financeiro, se possui troca ou se possui itens orignados do consignado antes "
     "de alterar esse campo."},
    {"TeclaClienteNavegando", OperacaoVenda::TeclaCliente, ClienteBloqueado(false), 1, "", ""},
};

class GuardasVenda : public ::testing::TestWithParam<CasoGuarda> {};

TEST_P(GuardasVenda, PrimeiraQueRecusa) {
  const CasoGuarda& c = GetParam();
  const RecusaVenda r = GuardaVenda(c.operacao, c.venda, c.empresa);
  EXPECT_EQ(r.recusa(), *c.texto != 0);
  EXPECT_EQ(r.cabecalho, QString::fromUtf8(c.cabecalho));
  EXPECT_EQ(r.texto, QString::fromUtf8(c.texto));
  EXPECT_EQ(r.imagem, c.operacao == OperacaoVenda::TeclaCliente && *c.texto ? 4 : 1);
}

INSTANTIATE_TEST_SUITE_P(Casos, GuardasVenda, ::testing::ValuesIn(CasosGuarda),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
