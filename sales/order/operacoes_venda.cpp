#include "sales/order/operacoes_venda.h"

#include <QSet>
#include <QStringList>

#include "business/contas_receber.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/transacao.h"
#include "sales/order/venda_guarda.h"

RecusaVenda GravarComissaoItensVenda(int codPed, const Decimal& porCom, int empresaAtual) {
  TransacaoGuarda transacao;
  // The command's guards, read by the window before the percentage prompt,
  // taken again on the sale locked here: a sale exported, posted or
  // commissioned at another workstation meanwhile keeps its items.
  int conRec = 0;
  const std::optional<EstadoVenda> e = BloquearEstadoVenda(codPed, conRec);
  if (!e) return {QStringLiteral("Não pode Alterar"), QStringLiteral("Venda não encontrada")};
  if (e->codCom > 0) return {QStringLiteral("Não pode Alterar"), QStringLiteral("Venda com Comissão já paga")};
  const RecusaVenda recusa = GuardaVenda(OperacaoVenda::AlterarItem, *e, empresaAtual);
  if (recusa.recusa()) return recusa;
  ExecutarMeu(QStringLiteral("update itepedsa set porcom = $2 where codped = $1"), {codPed, QVariant::fromValue(porCom)});
  transacao.Confirmar();
  return {};
}

void GravarConjuntoVenda(int codPedSai, int codMer1, int codMer2, const Decimal& qua) {
  TransacaoGuarda transacao;
  const QString par = QStringLiteral(" where codpedsai = $1 and ((codmer1 = $2 and codmer2 = $3)"
                                     " or (codmer1 = $3 and codmer2 = $2))");
  if (qua <= Decimal()) {
    ExecutarMeu(QStringLiteral("delete from conpedsa") + par, {codPedSai, codMer1, codMer2});
  } else if (ExecutarMeu(QStringLiteral("update conpedsa set qua = $4") + par + QStringLiteral(" returning 1"),
                         {codPedSai, codMer1, codMer2, QVariant::fromValue(qua)})
                 .Linhas() == 0) {
    ExecutarMeu(QStringLiteral("insert into conpedsa (codpedsai, codmer1, codmer2, qua) values ($1, $2, $3, $4)"),
                {codPedSai, codMer1, codMer2, QVariant::fromValue(qua)});
  }
  transacao.Confirmar();
}

std::vector<int> VendasConsignadasSemReceber(const std::vector<int>& codigos) {
  QStringList lista;
  for (int c : codigos) lista << QString::number(c);
  std::vector<int> r;
  if (lista.isEmpty()) return r;
  // A sale's receivable marks it (`ConRec` 1).
  const ResultadoPg pendentes = ExecutarMeu(
      QStringLiteral("select cod from pedsai where cod = any($1::integer[]) and coalesce(vencon, 1) = 0"
                     " and coalesce(conrec, 0) <> 1"),
      {VetorPg(lista)});
  QSet<int> aceitos;
  for (int i = 0; i < pendentes.Linhas(); ++i) aceitos.insert(InteiroEm(pendentes, i, 0));
  for (int c : codigos)
    if (aceitos.contains(c)) r.push_back(c);
  return r;
}

QStringList GerarReceberVendasConsignadas(const std::vector<int>& codigos) {
  QStringList falhas;
  for (int c : codigos) {
    QString gerados;
    if (!GerarContaReceber(QString::number(c), QStringLiteral("pedsai"), gerados))
      falhas << QStringLiteral("Venda %1: %2").arg(c).arg(UltimaMensagemErro);
  }
  return falhas;
}
