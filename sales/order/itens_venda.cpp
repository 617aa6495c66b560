#include "sales/order/itens_venda.h"

#include <memory>
#include <optional>

#include "business/estoque.h"
#include "business/gbd.h"
#include "business/impostos_item.h"
#include "business/itens_origem.h"
#include "business/itens_pedido_partes.h"
#include "business/quadro.h"
#include "business/vendas_exportadas.h"
#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/sessao/sessao.h"
#include "sales/order/totais_venda.h"
#include "sales/order/venda_guarda.h"

namespace {
bool RecusarItemVenda(const QString& mensagem) {
  UltimaMensagemErro = mensagem;
  return false;
}

std::unique_ptr<Consulta> LinhaDeTabelaVenda(const QString& tabela, int cod) {
  auto c = std::make_unique<Consulta>();
  c->SetConnection(Conexao);
  c->SQL << QStringLiteral("select * from ") + tabela + QStringLiteral(" where cod = :cod");
  c->SetParam(QStringLiteral("cod"), cod);
  c->Open();
  return c;
}

// The quantity goes back to the customer-order item the sale item came from.
void VoltarItemVendaParaOrigem(int codPed, int codItem, const Decimal& quantidade) {
  const std::unique_ptr<Consulta> cabecalho = LinhaDeTabelaVenda(QStringLiteral("pedsai"), codPed);
  const std::unique_ptr<Consulta> item = LinhaDeTabelaVenda(QStringLiteral("itepedsa"), codItem);
  VoltarItemOrigem(false, *cabecalho, *item, nullptr, nullptr, nullptr, quantidade, QStringLiteral("Ped"));
}

// The item's stored values as text, column by column (numbers by value).
QStringList ColunasItemVenda(int cod, QStringList* nomes = nullptr) {
  const std::unique_ptr<Consulta> c = LinhaDeTabelaVenda(QStringLiteral("itepedsa"), cod);
  QStringList valores;
  for (const auto& f : c->Fields()) {
    const bool numero = f->DataType() == TFieldType::ftNumeric || f->DataType() == TFieldType::ftFloat;
    valores << (numero && !f->IsNull() ? f->AsCurrency().TextoSimples() : f->AsString());
    if (nomes) *nomes << f->FieldName();
  }
  return valores;
}

struct ItemVendaLido {
  int codPed = 0, bai = 0, codCom = 0, oriCon = 0, codItePed = 0;
  QString codMer, codCfo;
  Decimal quaVen, valVen;
};

// trancar: the item and its sale locked, inside the writing transaction.
bool LerItemVenda(int cod, ItemVendaLido& i, bool trancar = false) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select i.codped, p.bai, p.codcom, i.oricon, i.coditeped, i.codmer, p.codcfo, i.quaven, i.valven "
                     "from itepedsa i join pedsai p on p.cod = i.codped where i.cod = $1") +
          (trancar ? QStringLiteral(" for update") : QString()),
      {cod});
  if (r.Linhas() == 0) return RecusarItemVenda(QStringLiteral("Item de Pedido não encontrado"));
  i = {InteiroEm(r, 0, 0), InteiroEm(r, 0, 1), InteiroEm(r, 0, 2),         InteiroEm(r, 0, 3), InteiroEm(r, 0, 4),
       TextoEm(r, 0, 5),   TextoEm(r, 0, 6),   DecimalEm(r, 0, 7), DecimalEm(r, 0, 8)};
  return true;
}
// The accessory items of a main item go with it, their stock back.
bool ExcluirAcessoriosItemVenda(int codItem) {
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select cod from itepedsa where coditepedsai = $1 and $1 > 0 order by cod"), {codItem});
  for (int i = 0; i < r.Linhas(); ++i)
    if (!ExcluirItemPedSai(InteiroEm(r, i, 0))) return false;
  return true;
}
}  // namespace

QString DescricaoItemVenda(int codItePedSai) {
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select coalesce(des, '') from desips where coditepedsai = $1"), {codItePedSai});
  return r.Linhas() > 0 ? TextoEm(r, 0, 0) : QString();
}

bool ItemVendaVeioDePedido(int codItePedSai) {
  return ExecutarMeu(QStringLiteral("select 1 from itepedsa where cod = $1 and coditeped > 0"), {codItePedSai}).Linhas() >
         0;
}

bool InserirItensVenda(PedidoItensVenda& pedido) {
  if (UsarGBD) return false;
  tTratarItemPedSai& d = pedido.Dados;
  d.ctiAcao = 1;
  d.TotaisDoChamador = true;   // the sale's own totals rule follows below
  if (UsarDevolucaoAutomatica) d.SomarQtd = false;
  return EmTransacaoItensPedido(FalhaInserirItemPedido, [&] {
    if (!TratarItemPedSai(d)) return false;
    RecalcularTotaisVenda(d.CodPedSai);
    return true;
  });
}

bool ExcluirItemVenda(PedidoItensVenda& pedido) {
  tTratarItemPedSai& d = pedido.Dados;
  d.ctiAcao = 3;
  d.TotaisDoChamador = true;
  ItemVendaLido item;
  try {
    if (!LerItemVenda(d.CodItePedSai, item)) return false;
  } catch (const std::exception& e) {
    return RecusarItemVenda(FalhaExcluirItemPedido + TextoDaFalha(e));
  }
  if (item.oriCon == 1 && !pedido.Opcoes.ExcluirItemConsignado)
    return RecusarItemVenda(
        QStringLiteral("Item de Consignado, não é possível excluir o item, use troca e devolução."));
  return EmTransacaoItensPedido(FalhaExcluirItemPedido, [&] {
    if (pedido.VoltarParaOrigem && item.codItePed > 0)
      VoltarItemVendaParaOrigem(item.codPed, d.CodItePedSai, item.quaVen);
    if (!ExcluirAcessoriosItemVenda(d.CodItePedSai)) return false;
    if (!TratarItemPedSai(d)) return false;
    RecalcularTotaisVenda(item.codPed);
    return true;
  });
}

namespace {
// The sale's volume row follows the weights of the quantity that changed.
void AjustarVolumesItemVenda(const ItemVendaLido& item, const Decimal& diferenca) {
  ExecutarMeu(QStringLiteral("update volpedsa v set pesbru = coalesce(v.pesbru, 0) + coalesce(m.pesbru, 0) * $3, "
                             "pesliq = coalesce(v.pesliq, 0) + coalesce(m.pesliq, 0) * $3 from mercador m "
                             "where v.codpedsai = $1 and m.cod = $2"),
              {item.codPed, item.codMer.toInt(), QVariant::fromValue(diferenca)});
}

void GravarItemAlterado(const AlteracaoItemVenda& a, const ItemVendaLido& item) {
  QStringList nomes;
  const QStringList antes = ColunasItemVenda(a.CodItePedSai, &nomes);
  ExecutarMeu(QStringLiteral("update itepedsa set codped = $2, quaven = $3, quaent = $3, valven = $4, valdes = $5, "
                             "valcus = $6, porcom = $7, aliicm = $8 where cod = $1"),
              {a.CodItePedSai, item.codPed, QVariant::fromValue(a.QuaVen), QVariant::fromValue(a.ValVen),
               QVariant::fromValue(a.ValDes), QVariant::fromValue(a.ValCus), QVariant::fromValue(a.PorCom),
               QVariant::fromValue(a.AliIcm)});
  const QStringList depois = ColunasItemVenda(a.CodItePedSai);
  for (qsizetype i = 1; i < nomes.size(); ++i)
    if (antes.value(i) != depois.value(i))
      RegistrarLogOperacao(QStringLiteral("ItePedSa"), QString::number(a.CodItePedSai), QStringLiteral("Alteração"),
                           nomes[i], QString(), QStringLiteral("Valor Anterior = ") + antes.value(i));
}

// The item's taxes made again; the change of the sale's tax value.
bool RefazerImpostosItemVenda(const AlteracaoItemVenda& a, const ItemVendaLido& item, Decimal& diferenca) {
  if (!CalcularImpostosItens) return true;
  const ResultadoPg m =
      ExecutarMeu(QStringLiteral("select codclafis, poripi from mercador where cod = $1"), {item.codMer.toInt()});
  if (m.Linhas() == 0) return RecusarItemVenda(QStringLiteral("Mercadoria não encontrada: ") + item.codMer);
  if (!RegCli.Cadastro[EmpresaAtual].NotaFiscal) return true;
  const Decimal antigo = ApagarImpostosItemSai(a.CodItePedSai);
  const ResultadoPg c = ExecutarMeu(QStringLiteral("select valbru, valliq from pedsai where cod = $1"), {item.codPed});
  const Decimal porcentagem = a.Opcoes.DescontoDaVendaNosImpostos
                                  ? CalculaDescontoParaImpostoDoItem(DecimalEm(c, 0, 0), DecimalEm(c, 0, 1))
                                  : Decimal();
  ItemImposto i;
  i.Cfop = item.codCfo, i.Uf = a.UfCli, i.ClaFis = TextoEm(m, 0, 0), i.TipCliFat = a.CodTipCliFat;
  i.CodIte = QString::number(a.CodItePedSai), i.Quantidade = a.QuaVen, i.ValorUnitario = a.ValVen;
  i.DescontoUnitario = DescontoUnitarioImposto(a.ValVen, porcentagem), i.AliquotaIpi = DecimalEm(m, 0, 1);
  i.Tipo = QStringLiteral("PEDSAI"), i.ItemNovo = true;
  Decimal novo;
  if (!GerarImpostosItem(i, novo)) return false;
  diferenca = novo - antigo;
  return true;
}

void GravarDescricaoItemVenda(const AlteracaoItemVenda& a) {
  if (!RegCli.Cadastro[EmpresaAtual].UtiDesVenIte) return;
  ExecutarMeu(QStringLiteral("delete from desips where coditepedsai = $1"), {a.CodItePedSai});
  if (!a.DesIte.isEmpty())
    ExecutarMeu(QStringLiteral("insert into desips (coditepedsai, des) values ($1, $2)"), {a.CodItePedSai, a.DesIte});
}

bool AlterarItemLido(const AlteracaoItemVenda& a, const ItemVendaLido& item) {
  if (!BaixarEstoqueItem(item.codMer, false, item.quaVen, true, false)) return false;
  if (a.QuaVen < item.quaVen && a.VoltarParaOrigem && item.codItePed > 0)
    VoltarItemVendaParaOrigem(item.codPed, a.CodItePedSai, item.quaVen - a.QuaVen);
  if (!BaixarEstoqueItem(item.codMer, true, a.QuaVen, true, false)) return false;
  AjustarVolumesItemVenda(item, a.QuaVen - item.quaVen);
  GravarItemAlterado(a, item);
  Decimal impostos;
  if (!RefazerImpostosItemVenda(a, item, impostos)) return false;
  GravarDescricaoItemVenda(a);
  if (impostos != Decimal())
    ExecutarMeu(QStringLiteral("update pedsai set valimp = coalesce(valimp, 0) + $2 where cod = $1"),
                {item.codPed, QVariant::fromValue(impostos)});
  RecalcularTotaisVenda(item.codPed);
  return true;
}

// False with the refusal's message when the item may not change.
bool ItemVendaAlteravel(const ItemVendaLido& item) {
  if (item.bai == 1) return RecusarItemVenda(QStringLiteral("Venda já baixada, estorne a venda para poder alterar"));
  if (item.codCom > 0) return RecusarItemVenda(QStringLiteral("Venda com Comissão já paga"));
  if (item.oriCon == 1)
    return RecusarItemVenda(
        QStringLiteral("Não é possível editar na venda, Usar troca e devolução ou inserir novos Itens"));
  return true;
}
}  // namespace

// Checked first on the rows as read (no transaction for a refusal), then
// again on the item and its sale locked inside the writing transaction: a
// sale posted or commissioned at another workstation meanwhile refuses the
// change instead of having its item and stock rewritten.
bool AlterarItemVenda(const AlteracaoItemVenda& alteracao) {
  ItemVendaLido item;
  try {
    if (!LerItemVenda(alteracao.CodItePedSai, item)) return false;
  } catch (const std::exception& e) {
    return RecusarItemVenda(FalhaInserirItemPedido + TextoDaFalha(e));
  }
  if (!ItemVendaAlteravel(item)) return false;
  // Asked before the transaction: every changed column is logged inside it.
  const MotivoLogAntecipado motivo(QStringLiteral("ItePedSa"), QStringLiteral("Alteração"));
  return EmTransacaoItensPedido(FalhaInserirItemPedido, [&] {
    ItemVendaLido agora;
    return LerItemVenda(alteracao.CodItePedSai, agora, true) && ItemVendaAlteravel(agora) &&
           AlterarItemLido(alteracao, agora);
  });
}

// The items' stock rows (with those of their automatic returns) are taken
// first, in product order, and the items given back in that order: a sale
// of the same products at another workstation waits instead of
// deadlocking, and a conflict the server still reports runs the whole
// deletion once more.
namespace {
bool ExcluirVendaNaTransacao(int codPedSai, bool devolverEstoque) {
  const ResultadoPg itens = ExecutarMeu(QStringLiteral("select cod, quaven, coalesce(coditeped, 0) from itepedsa "
                                                       "where codped = $1 order by codmer, cod"),
                                        {codPedSai});
  QList<int> codigos;
  for (int i = 0; i < itens.Linhas(); ++i) codigos << InteiroEm(itens, i, 0);
  BloquearEstoqueItensSai(codigos, devolverEstoque);
  for (int i = 0; i < itens.Linhas(); ++i) {
    const int cod = InteiroEm(itens, i, 0);
    if (InteiroEm(itens, i, 2) > 0) VoltarItemVendaParaOrigem(codPedSai, cod, DecimalEm(itens, i, 1));
    if (!ExcluirItemPedSai(cod, devolverEstoque)) return false;
  }
  ExecutarMeu(QStringLiteral("delete from parped where codped = $1 and tip = 'V'"), {codPedSai});
  RegistrarLogOperacao(QStringLiteral("PedSai"), QString::number(codPedSai), QStringLiteral("Exclusão"), {}, {}, {});
  ExecutarMeu(QStringLiteral("delete from pedsai where cod = $1"), {codPedSai});
  return true;
}
}  // namespace

bool ExcluirVenda(int codPedSai, bool devolverEstoque) {
  const MotivoLogAntecipado motivo(QStringLiteral("PedSai"), QStringLiteral("Exclusão"));
  return EmTransacaoItensPedido(QStringLiteral("Não pode baixar Estoque Estimado.||Mensagem:|"),
                                [&] { return ExcluirVendaNaTransacao(codPedSai, devolverEstoque); });
}

bool ExcluirVendaGuardada(int codPedSai, bool devolverEstoque, bool exportadaLiberada, RecusaVenda& recusa) {
  recusa = {};
  const MotivoLogAntecipado motivo(QStringLiteral("PedSai"), QStringLiteral("Exclusão"));
  return EmTransacaoItensPedido(QStringLiteral("Não pode baixar Estoque Estimado.||Mensagem:|"), [&] {
    recusa = {};
    int conRec = 0;
    std::optional<EstadoVenda> e = BloquearEstadoVenda(codPedSai, conRec);
    if (!e) {
      recusa = {QStringLiteral("Não pode Excluir"), QStringLiteral("Pedido não encontrado")};
      return false;
    }
    if (exportadaLiberada || VendaExportadaLiberada(codPedSai)) e->exportou = false;
    recusa = GuardaVenda(OperacaoVenda::Excluir, *e, 0);
    if (!recusa.recusa() && conRec == 1)
      recusa = {QStringLiteral("Não pode Excluir"), QStringLiteral("Conta a Receber já gerada")};
    return !recusa.recusa() && ExcluirVendaNaTransacao(codPedSai, devolverEstoque);
  });
}
