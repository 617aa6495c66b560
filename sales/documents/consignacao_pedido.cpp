#include "sales/documents/consignacao_pedido.h"

#include <QVariant>
#include <stdexcept>

#include "business/bloqueio_parcelas.h"
#include "business/conflito_estacoes.h"
#include "business/estoque.h"
#include "business/sql_meu.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"

namespace {

Decimal DecimalConsignacao(const ResultadoPg& r, int l, int c) {
  return r.Nulo(l, c) ? Decimal() : DecimalEm(r, l, c);
}

// The guards of a sale's items, on the row as the database holds it now.
void GuardarVendaConsignada(int cod) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(exportou, 0), coalesce(bai, 0), coalesce(codcom, 0), "
                                                   "coalesce(conrec, 0), coalesce(vencon, 0) from pedsai "
                                                   "where cod = $1 for update"),
                                    {cod});
  QString recusa;
  if (r.Linhas() == 0) recusa = QStringLiteral("Venda não encontrada");
  else if (InteiroEm(r, 0, 0) == 1) recusa = QStringLiteral("Venda já exportada");
  else if (InteiroEm(r, 0, 1) == 1) recusa = QStringLiteral("Venda já baixada, estorne a venda para poder alterar");
  else if (InteiroEm(r, 0, 2) > 0) recusa = QStringLiteral("Venda com Comissão já paga");
  else if (InteiroEm(r, 0, 3) == 1) recusa = QStringLiteral("Conta a Receber já gerada");
  else if (InteiroEm(r, 0, 4) == 1) recusa = QStringLiteral("Pedido já Consignado");
  if (recusa.isEmpty()) return;
  throw RecusaSobBloqueio{QStringLiteral("Não pode Alterar"), recusa};
}

// The kept quantity of one item; the pieces not kept go back to the
// estimated stock (more kept than delivered takes them out).
void ConsignarItemPedido(int codPed, int codItem, const Decimal& mantida) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select codmer, coalesce(quaven, 0) from itepedsa "
                                                   "where cod = $1 and codped = $2 for update"),
                                    {codItem, codPed});
  if (r.Linhas() == 0) throw RecusaSobBloqueio{QStringLiteral("Base de dados Danificada"), QStringLiteral("Favor reindexar")};
  const Decimal diferenca = DecimalEm(r, 0, 1) - mantida;
  if (diferenca != Decimal() &&
      !BaixarEstoqueItem(TextoEm(r, 0, 0), diferenca < Decimal(), diferenca < Decimal() ? -diferenca : diferenca, true,
                         false))
    RecusarFalhaEstoqueItem();
  ExecutarMeu(QStringLiteral("update itepedsa set quaven = $2 where cod = $1"), {codItem, QVariant::fromValue(mantida)});
}

// The stock rows of the products whose kept quantity moves stock, taken in
// product order.
void BloquearEstoqueConsignacao(const ConsignacaoPedido& c) {
  QList<int> itens;
  for (const auto& [item, mantida] : c.itens) itens << item;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, coalesce(codmer, 0), coalesce(quaven, 0) from itepedsa "
                     "where codped = $1 and cod = any($2::integer[])"),
      {c.cod, VetorPg(itens)});
  QList<int> produtos;
  for (int l = 0; l < r.Linhas(); ++l)
    for (const auto& [item, mantida] : c.itens)
      if (item == InteiroEm(r, l, 0) && DecimalEm(r, l, 2) != mantida) produtos << InteiroEm(r, l, 1);
  BloquearLinhasEstoque(produtos);
}

}  // namespace

std::optional<VendaConsignada> LerVendaConsignada(int cod) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select p.cod, p.dat, coalesce(p.codven, 0), coalesce(v.ven, ''), coalesce(p.codcli, 0), "
                     "coalesce(c.fan, ''), coalesce(p.rom, ''), p.valbru, p.valliq, p.pordesvis, p.porjurpra, "
                     "p.pordesata, p.valdes, p.valjur, coalesce(p.vencon, 0) from pedsai p "
                     "left join vendedor v on v.cod = p.codven left join cliente c on c.cod = p.codcli where p.cod = $1"),
      {cod});
  if (r.Linhas() == 0) return std::nullopt;
  VendaConsignada v;
  v.cod = InteiroEm(r, 0, 0);
  v.dat = r.Nulo(0, 1) ? QDate() : QDate::fromString(r.Texto(0, 1), Qt::ISODate);
  v.codVen = InteiroEm(r, 0, 2);
  v.ven = TextoEm(r, 0, 3);
  v.codCli = InteiroEm(r, 0, 4);
  v.fan = TextoEm(r, 0, 5);
  v.rom = TextoEm(r, 0, 6);
  v.ValBru = DecimalConsignacao(r, 0, 7);
  v.ValLiq = DecimalConsignacao(r, 0, 8);
  v.PorDesVis = DecimalConsignacao(r, 0, 9);
  v.PorJurPra = DecimalConsignacao(r, 0, 10);
  v.PorDesAta = DecimalConsignacao(r, 0, 11);
  v.ValDes = DecimalConsignacao(r, 0, 12);
  v.ValJur = DecimalConsignacao(r, 0, 13);
  v.VenCon = InteiroEm(r, 0, 14);
  return v;
}

std::vector<ItemVendaConsignada> LerItensVendaConsignada(int cod) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select i.cod, coalesce(m.codbar, ''), coalesce(m.mer, ''), coalesce(m.uni, ''), "
                     "coalesce(i.quaven, 0), coalesce(i.valven, 0) from itepedsa i left join mercador m on m.cod = "
                     "i.codmer where i.codped = $1 order by i.cod"),
      {cod});
  std::vector<ItemVendaConsignada> itens;
  for (int l = 0; l < r.Linhas(); ++l)
    itens.push_back({InteiroEm(r, l, 0), TextoEm(r, l, 1), TextoEm(r, l, 2), TextoEm(r, l, 3), DecimalEm(r, l, 4),
                     DecimalEm(r, l, 5)});
  return itens;
}

Decimal LiquidoVendaConsignada(const VendaConsignada& v, const Decimal& bruto, const Decimal& porDesVis,
                               const Decimal& porJurPra) {
  const Decimal cem(100);
  const Decimal juros = v.ValJur + bruto * porJurPra / cem;
  const Decimal descontos = v.ValDes + bruto * porDesVis / cem + bruto * v.PorDesAta / cem;
  return (bruto + juros - descontos).Arredondar(2);
}

bool ConsignarPedido(const ConsignacaoPedido& c) {
  try {
    TransacaoGuarda transacao;
    GuardarVendaConsignada(c.cod);
    BloquearEstoqueConsignacao(c);
    ExecutarMeu(QStringLiteral("update pedsai set valbru = $2, valliq = $3, valcom = 0, vencon = 1, pordesvis = $4, "
                               "porjurpra = $5 where cod = $1"),
                {c.cod, QVariant::fromValue(c.bruto), QVariant::fromValue(c.liquido), QVariant::fromValue(c.porDesVis),
                 QVariant::fromValue(c.porJurPra)});
    for (const auto& [item, mantida] : c.itens) ConsignarItemPedido(c.cod, item, mantida);
    transacao.Confirmar();
    return true;
  } catch (const RecusaSobBloqueio& r) {
    // Told once the rollback has released the sale.
    return MostrarRecusaSobBloqueio(r);
  } catch (const std::exception&) {
  }
  ExibirMensagem(QStringLiteral("Erro na Consignação"), QStringLiteral("Não foi possível efetuar operação"), 1, 1);
  return false;
}
