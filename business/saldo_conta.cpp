#include "business/saldo_conta.h"

#include <QVariant>

#include "business/sql_meu.h"
#include "foundation/erros.h"

namespace {

bool BloqueioSaldoConta(int tipo) { return tipo == TipoDepBloqueado || tipo == TipoDesbloqueio; }

void MoverSaldoConta(int conta, Decimal sal, Decimal salBlo) {
  if (ExecutarMeu(QStringLiteral("update cc set sal = coalesce(sal, 0) + $2, salblo = coalesce(salblo, 0) + $3 "
                                 "where cod = $1 returning cod"),
                  {conta, QVariant::fromValue(sal), QVariant::fromValue(salBlo)})
          .Linhas() == 0)
    throw EDatabaseError(EDatabaseError::Tipo::RegistroInexistente,
                         QStringLiteral("Conta Corrente %1 não encontrada").arg(conta));
}

}  // namespace

int LancarContaCorrente(const LancamentoConta& l) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into lancc (datlan, codcc, doc, vlr, tem, codtipcc) values ($1, $2, $3, $4, 1, $5) "
                     "returning cod"),
      {l.data, l.conta, l.documento.isEmpty() ? QVariant() : QVariant(l.documento), QVariant::fromValue(l.valor),
       l.tipo});
  const Decimal movimento = l.movimentoSaldo.value_or(l.valor);
  MoverSaldoConta(l.conta, movimento, BloqueioSaldoConta(l.tipo) ? -l.valor : Decimal());
  return InteiroEm(r, 0, 0);
}

void DesfazerSaldoContaCorrente(int conta, int tipo, Decimal valor, Decimal movimento) {
  MoverSaldoConta(conta, -movimento, BloqueioSaldoConta(tipo) ? valor : Decimal());
}

SaldoConta SaldoPelaRegra(int conta, const QDate& ate) {
  const QVariant limite = ate.isValid() ? QVariant(ate) : QVariant();
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral(
          "select coalesce((select salexp from cc where cod = $1), 0) "
          "  + coalesce((select sum(vlr) from lancc where codcc = $1 and ($2::date is null or datlan <= $2)), 0) "
          "  - coalesce((select sum(vlr) from chemi where codcc = $1 and coalesce(con, 0) = 1 "
          "              and ($2::date is null or datcon <= $2)), 0), "
          "  - coalesce((select sum(vlr) from lancc where codcc = $1 and codtipcc in (12, 13) "
          "              and ($2::date is null or datlan <= $2)), 0)"),
      {conta, limite});
  return {DecimalEm(r, 0, 0), DecimalEm(r, 0, 1)};
}

SaldoConta SaldoAnteriorExtrato(int conta, const QDate& ate, bool incluirNaoConciliados) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral(
          "select coalesce((select salexp from cc where cod = $1), 0) "
          "  + coalesce((select sum(round(vlr, 2)) from lancc where codcc = $1 and datlan <= $2), 0) "
          "  - coalesce((select sum(round(vlr, 2)) from chemi where codcc = $1 and ("
          "      (coalesce(con, 0) = 1 and datcon <= $2) or ($3 and coalesce(con, 0) = 0 and datpre <= $2))), 0), "
          "  - coalesce((select sum(round(vlr, 2)) from lancc where codcc = $1 and codtipcc in (12, 13) "
          "              and datlan <= $2), 0)"),
      {conta, ate, incluirNaoConciliados});
  return {DecimalEm(r, 0, 0), DecimalEm(r, 0, 1)};
}

SaldoConta SaldoContaNaData(int conta, const QDate& data) { return SaldoAnteriorExtrato(conta, data, false); }
