#include "sales/order/guardas_venda.h"

namespace {
const char* const AlterarVenda = "Não pode Alterar";
const char* const ExcluirVendaCab = "Não pode Excluir";

RecusaVenda RecusaGuardaVenda(const char* cabecalho, const QString& texto, int imagem = 1) {
  return {QString::fromUtf8(cabecalho), texto, imagem};
}

RecusaVenda OutraEmpresaVenda(const char* cabecalho, const char* verbo, int empresaAtual, int codCat) {
  return RecusaGuardaVenda(cabecalho, QStringLiteral("Você está na empresa ") + QString::number(empresaAtual) +
                                          QStringLiteral(" e está tentando") + QStringLiteral(" ") +
                                          QString::fromUtf8(verbo) + QStringLiteral(" um item da empresa ") +
                                          QString::number(codCat) + QStringLiteral(". Troque de empresa ") +
                                          QStringLiteral("para realizar esta operação."));
}

// Posted stock and paid commission, as adding and changing items state them.
RecusaVenda BaixadaOuComissaoVenda(const EstadoVenda& v, const char* cabecalho) {
  if (v.bai == 1) return RecusaGuardaVenda(cabecalho, QStringLiteral("Venda já baixada, estorne a venda para poder alterar"));
  if (v.codCom > 0) return RecusaGuardaVenda(cabecalho, QStringLiteral("Venda com Comissão já paga"));
  return {};
}

RecusaVenda GuardaItemVenda(const EstadoVenda& v, int empresaAtual, const char* cabEmpresa, const char* verbo) {
  if (empresaAtual != 0 && empresaAtual != v.codCat) return OutraEmpresaVenda(cabEmpresa, verbo, empresaAtual, v.codCat);
  if (v.exportou) return RecusaGuardaVenda(AlterarVenda, QStringLiteral("Venda já exportada"));
  return BaixadaOuComissaoVenda(v, AlterarVenda);
}

RecusaVenda GuardaExcluirVenda(const EstadoVenda& v) {
  if (v.exportou) return RecusaGuardaVenda(AlterarVenda, QStringLiteral("Venda já exportado"));
  if (v.bai == 1)
    return RecusaGuardaVenda(ExcluirVendaCab, QStringLiteral("Venda já baixada, estorne a venda para poder alterar"));
  if (v.codCom > 0) return RecusaGuardaVenda(ExcluirVendaCab, QStringLiteral("Venda com Comissão já paga"));
  if (v.codTroDev > 0)
    return RecusaGuardaVenda(ExcluirVendaCab, QStringLiteral("Venda vinculado a Troca.||Remova a troca antes de excluir"));
  if (v.itensConsignados)
    return RecusaGuardaVenda(ExcluirVendaCab, QStringLiteral("Venda possui itens com origem no consignado."));
  return {};
}
}  // namespace

RecusaVenda GuardaVenda(OperacaoVenda operacao, const EstadoVenda& v, int empresaAtual) {
  switch (operacao) {
    case OperacaoVenda::Editar:
      if (v.exportou) return RecusaGuardaVenda(AlterarVenda, QStringLiteral("Venda já exportada"));
      return {};
    case OperacaoVenda::Excluir:
      return GuardaExcluirVenda(v);
    case OperacaoVenda::InserirItens:
      if (v.exportou) return RecusaGuardaVenda(AlterarVenda, QStringLiteral("Venda já exportada"));
      return BaixadaOuComissaoVenda(v, AlterarVenda);
    case OperacaoVenda::AlterarItem:
      return GuardaItemVenda(v, empresaAtual, "Não pode alterar.", "alterar");
    case OperacaoVenda::ExcluirItem:
      return GuardaItemVenda(v, empresaAtual, "Não pode Excluir.", "excluir");
    case OperacaoVenda::TeclaCliente:
      if (v.editando && v.clienteBloqueado)
        return RecusaGuardaVenda(
            "Campo cliente bloqueado",
            QStringLiteral("Verique se essa venda já está no financeiro, se possui troca ou se possui itens orignados "
                           "do consignado antes de alterar esse campo."),
            4);
      return {};
  }
  return {};
}
