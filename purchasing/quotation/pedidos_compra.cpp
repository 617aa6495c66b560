#include "business/quadro.h"
#include "purchasing/quotation/pedidos_compra.h"

#include <QDateTime>
#include <QStringList>
#include <QVariant>
#include <exception>

#include "business/sql_meu.h"
#include "foundation/geral/transacao.h"
#include "foundation/relogio.h"

QString ConsultaPedidosCompra(bool solicitadas, bool compradas, bool entregues) {
  QStringList condicoes;
  if (solicitadas) condicoes << QStringLiteral("reqcom.sta=0");
  if (compradas) condicoes << QStringLiteral("reqcom.sta=1");
  if (entregues) condicoes << QStringLiteral("reqcom.sta=2");
  QString sql = QStringLiteral(
      "select reqcom.*,mercador.codbar, mercador.mer \nfrom reqcom\nleft join mercador on mercador.cod=reqcom.codmer\n");
  if (!condicoes.isEmpty()) sql += QStringLiteral("where\n(\n") + condicoes.join(QStringLiteral("\nor\n")) + QStringLiteral("\n)\n");
  return sql + QStringLiteral("order by reqcom.cod");
}

QList<int> InserirPedidosCompra(const QList<QuantidadePedidoCompra>& colunas, QString& falha) {
  QList<int> feitos;
  const QDate hoje = Relogio::Agora().date();
  try {
    TransacaoGuarda transacao;
    for (const QuantidadePedidoCompra& c : colunas) {
      if (c.Qua <= Decimal()) continue;
      feitos << InteiroEm(ExecutarMeu(QStringLiteral("insert into reqcom (dat, codmer, qua, sta, codcencus) "
                                                     "values ($1, $2, $3, 0, null) returning cod"),
                                      {hoje, c.CodMer, QVariant::fromValue(c.Qua)}),
                          0, 0);
    }
    transacao.Confirmar();
  } catch (const std::exception& e) {
    falha = TextoDaFalha(e);
    return {};
  }
  return feitos;
}

void ExcluirPedidoCompra(int cod) {
  ExecutarMeu(QStringLiteral("delete from reqcom where cod = $1"), {cod});
}

void MudarSituacaoPedidoCompra(int cod, int sta) {
  ExecutarMeu(QStringLiteral("update reqcom set sta = $2 where cod = $1"), {cod, sta});
}
