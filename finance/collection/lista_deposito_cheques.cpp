#include "finance/collection/lista_deposito_cheques.h"

#include <QStringList>

#include "business/codigos_meu.h"

namespace {

const QString kColunasDeposito = QStringLiteral(
    "select distinct chrec.cod, chrec.ch, chrec.age, chrec.numcon, chrec.emi, chrec.datpre, chrec.vlr, "
    "banco.ban, chrec.con from chrec left join banco on banco.cod = chrec.codban ");

QString ParametroDeposito(QVariantList& valores, const QVariant& v) {
  valores << v;
  return QStringLiteral("$") + QString::number(valores.size());
}

}  // namespace

QString ConsultaChequesADepositar(const FiltroDeposito& f, QVariantList& valores) {
  QString sql = kColunasDeposito;
  const bool porLote = f.imobiliario && !f.loteamentos.isEmpty();
  if (porLote)
    sql += QStringLiteral(
        "left join chxrec on chxrec.codchrec = chrec.cod left join parrec on parrec.cod = chxrec.codparrec "
        "left join receber on receber.cod = parrec.codrec left join contrato on contrato.cod = receber.codmov "
        "left join imovel on imovel.cod = contrato.codimo ");
  // An empty state is a cheque in the wallet.
  if (f.devolvidos) sql += QStringLiteral("where coalesce(chrec.con, 0) = -1 ");
  else if (f.imobiliario) sql += QStringLiteral("where coalesce(chrec.con, 0) = 0 ");
  else sql += QStringLiteral("where coalesce(chrec.con, 0) in (0, -1) ");
  // Cheques are the banks below 900, card operators 900 to 998; 999 and up
  // are money.
  sql += QStringLiteral("and chrec.codban < 999 ");
  if (f.tipo == TipoChequeDeposito::Cheques) sql += QStringLiteral("and chrec.codban < 900 ");
  if (f.tipo == TipoChequeDeposito::Cartoes) sql += QStringLiteral("and chrec.codban >= 900 ");
  if (f.banco) sql += QStringLiteral("and chrec.codban = ") + ParametroDeposito(valores, f.banco) + u' ';
  if (f.conta) sql += QStringLiteral("and chrec.codcc = ") + ParametroDeposito(valores, f.conta) + u' ';
  if (f.preDe.isValid()) sql += QStringLiteral("and chrec.datpre >= ") + ParametroDeposito(valores, f.preDe) + u' ';
  if (f.preAte.isValid()) sql += QStringLiteral("and chrec.datpre <= ") + ParametroDeposito(valores, f.preAte) + u' ';
  if (porLote) {
    QList<long long> lotes;
    for (int l : f.loteamentos) lotes << l;
    sql += QStringLiteral("and receber.tipcodmov = 101 and imovel.codlot = any(") +
           ParametroDeposito(valores, ArrayCodigosMeu(lotes)) + QStringLiteral("::bigint[]) ");
  }
  return sql + QStringLiteral("order by chrec.datpre, chrec.ch");
}

QString ConsultaChequesDoDeposito(int lancamento, int conta, QVariantList& valores) {
  QString sql = kColunasDeposito + QStringLiteral("join chrecdep on chrecdep.codchrec = chrec.cod where chrecdep.codlancc = ") +
                ParametroDeposito(valores, lancamento) + QStringLiteral(" and chrec.codban < 999 ");
  if (conta) sql += QStringLiteral("and chrec.codcc = ") + ParametroDeposito(valores, conta) + u' ';
  return sql + QStringLiteral("order by chrec.datpre, chrec.ch");
}
