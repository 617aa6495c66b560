#include "sales/reports/commissions/parcela_comissao.h"

#include <QVariant>

#include "business/sql_meu.h"

void InserirParcelaComissao(long long pagar, int numero, const QDate& vencimento, const Decimal& valor) {
  ExecutarMeu(QStringLiteral("insert into parpag (codpag, numpar, datven, pag, vlrpag) values ($1, $2, $3, 0, $4)"),
              {pagar, QString::number(numero).rightJustified(3, u'0'), vencimento, QVariant::fromValue(valor)});
}
