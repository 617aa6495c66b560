#include "finance/collection/deposito_cheques.h"

#include <QVariant>

#include "business/codigos_meu.h"
#include "business/saldo_conta.h"
#include "business/sql_meu.h"
#include "foundation/geral/transacao.h"

namespace {

const QString kDocDepositoCheque = QStringLiteral("Dep Cheque");
const QString kDocBloqueioDeposito = QStringLiteral("Bloq Dep Cheque");

QList<long long> CodigosDeposito(const QList<int>& cheques) {
  QList<long long> c;
  for (int codigo : cheques) c << codigo;
  return c;
}

}  // namespace

ResultadoDeposito DepositarCheques(const DepositoCheques& d, int* lancamento) {
  TransacaoGuarda t;
  const ResultadoPg conta = ExecutarMeu(
      QStringLiteral("select coalesce(consalblo, 0) from cc where cod = $1 and (ativo = 1 or ativo is null) for update"),
      {d.conta});
  if (conta.Linhas() == 0) return ResultadoDeposito::ContaInvalida;
  const bool bloqueia = InteiroEm(conta, 0, 0) == 1;
  // Only cheques still below state 1 (an empty state counts as the wallet).
  const ResultadoPg cheques = ExecutarMeu(
      QStringLiteral("select cod, coalesce(vlr, 0) from chrec where cod = any($1::bigint[]) and coalesce(con, 0) < 1 "
                     "order by cod for update"),
      {ArrayCodigosMeu(CodigosDeposito(d.cheques))});
  if (cheques.Linhas() != d.cheques.size()) return ResultadoDeposito::ChequeIndisponivel;
  Decimal total;
  for (int i = 0; i < cheques.Linhas(); ++i) total += DecimalEm(cheques, i, 1);
  if (bloqueia) LancarContaCorrente({d.conta, d.data, TipoDepBloqueado, -total, kDocBloqueioDeposito, {}});
  const QString historico = d.historico.trimmed().isEmpty() ? kDocDepositoCheque : d.historico.trimmed();
  const int entrada = LancarContaCorrente({d.conta, d.data, TipoDeposito, total, historico, {}});
  ExecutarMeu(QStringLiteral("update chrec set con = 1, datcon = $2 where cod = any($1::bigint[])"),
              {ArrayCodigosMeu(CodigosDeposito(d.cheques)), d.data});
  ExecutarMeu(QStringLiteral("insert into chrecdep (codchrec, codlancc) select c, $2 from unnest($1::bigint[]) c"),
              {ArrayCodigosMeu(CodigosDeposito(d.cheques)), entrada});
  t.Confirmar();
  if (lancamento) *lancamento = entrada;
  return ResultadoDeposito::Feito;
}

ResultadoDeposito EstornarDepositoCheques(int lancamento, QList<int>* chequesDevolvidos) {
  TransacaoGuarda t;
  const ResultadoPg e = ExecutarMeu(
      QStringLiteral("select lancc.codcc, lancc.vlr, lancc.datlan, coalesce(lancc.tem, 0), coalesce(cc.consalblo, 0) "
                     "from lancc join cc on cc.cod = lancc.codcc where lancc.cod = $1 and lancc.codtipcc = $2 "
                     "for update"),
      {lancamento, int(TipoDeposito)});
  if (e.Linhas() == 0) return ResultadoDeposito::DepositoNaoEncontrado;
  if (InteiroEm(e, 0, 3) != 1) return ResultadoDeposito::DepositoConciliado;
  const int conta = InteiroEm(e, 0, 0);
  const Decimal valor = DecimalEm(e, 0, 1);
  const QDate data = QDate::fromString(TextoEm(e, 0, 2), Qt::ISODate);
  if (InteiroEm(e, 0, 4) == 1) {
    // The block this deposit made: same account, day and value, still
    // pending.  A release entered for it since leaves nothing to undo here.
    const ResultadoPg b = ExecutarMeu(
        QStringLiteral("select cod from lancc where codcc = $1 and datlan = $2 and codtipcc = $3 and vlr = $4 "
                       "and coalesce(tem, 0) = 1 order by cod limit 1 for update"),
        {conta, data, int(TipoDepBloqueado), QVariant::fromValue(-valor)});
    const bool liberado = ExecutarMeu(QStringLiteral("select 1 from lancc where codcc = $1 and datlan >= $2 and "
                                                     "codtipcc = $3 and vlr = $4"),
                                      {conta, data, int(TipoDesbloqueio), QVariant::fromValue(valor)})
                              .Linhas() > 0;
    if (b.Linhas() == 0 || liberado) return ResultadoDeposito::BloqueioLiberado;
    ExecutarMeu(QStringLiteral("delete from lancc where cod = $1"), {InteiroEm(b, 0, 0)});
    DesfazerSaldoContaCorrente(conta, TipoDepBloqueado, -valor, -valor);
  }
  const ResultadoPg cheques = ExecutarMeu(
      QStringLiteral("update chrec set con = 0 where cod in (select codchrec from chrecdep where codlancc = $1) "
                     "returning cod"),
      {lancamento});
  if (cheques.Linhas() == 0) return ResultadoDeposito::DepositoNaoEncontrado;
  ExecutarMeu(QStringLiteral("delete from chrecdep where codlancc = $1"), {lancamento});
  ExecutarMeu(QStringLiteral("delete from lancc where cod = $1"), {lancamento});
  DesfazerSaldoContaCorrente(conta, TipoDeposito, valor, valor);
  t.Confirmar();
  if (chequesDevolvidos) {
    chequesDevolvidos->clear();
    for (int i = 0; i < cheques.Linhas(); ++i) *chequesDevolvidos << InteiroEm(cheques, i, 0);
  }
  return ResultadoDeposito::Feito;
}

Decimal EncargoDescontoCheques(const QList<ChequeADescontar>& cheques, const Decimal& taxaMensal, const QDate& hoje) {
  Decimal soma;
  for (const ChequeADescontar& c : cheques) {
    const qint64 dias = c.preDatado.isValid() ? hoje.daysTo(c.preDatado) : 0;
    if (dias > 0) soma += c.valor * taxaMensal * Decimal(static_cast<int>(dias)) / Decimal(3000);
  }
  return soma;
}
