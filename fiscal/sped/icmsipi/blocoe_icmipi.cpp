#include "fiscal/sped/formato_sped.h"
#include "fiscal/sped/icmsipi/blocos_efd_icmipi.h"
#include "fiscal/sped/icmsipi/estado_efd_icmipi.h"
#include "fiscal/sped/icmsipi/parametros_efd_icmipi.h"
#include "fiscal/sped/icmsipi/somas_blocoe_icmipi.h"

namespace {
const QString kZeroEfdE = QStringLiteral("0,00");

// E110, the ICMS settlement, and E116, the amount to pay (written at 0 too).
void EscreverIcmsEfdE(EstadoEfdIcmIpi& e, const ParametrosEfdIcmIpi& p, const SomasBlocoE& s) {
  const Decimal debitos = s.debitosIcms;
  // A supplier's deferred (CST 51) ICMS is in its C190 group, and so in
  // vValCre190, already: added again it would overstate the credit.
  const Decimal creditos = s.creditosEntradas + e.vValCre190;
  Decimal saldo = debitos - creditos;
  const bool credor = saldo < Decimal();
  const QString apurado = credor ? QStringLiteral("0") : NumeroSped(saldo);
  if (credor) saldo = Decimal();
  e.arquivo.Linha(QStringLiteral("E110"),
                  {NumeroSped(debitos), kZeroEfdE, kZeroEfdE, kZeroEfdE, NumeroSped(creditos), kZeroEfdE, kZeroEfdE,
                   kZeroEfdE, kZeroEfdE, apurado, kZeroEfdE, NumeroSped(saldo),
                   credor ? NumeroSped(creditos - debitos) : kZeroEfdE, kZeroEfdE});
  e.arquivo.Linha(QStringLiteral("E116"),
                  {QStringLiteral("000"), NumeroSped(saldo), DataSped(p.inicio.addDays(70)), p.codReceita, QString(),
                   QString(), QString(), QString(), p.inicio.toString(QStringLiteral("MMyyyy"))});
}

void EscreverIpiEfdE(EstadoEfdIcmIpi& e, const ParametrosEfdIcmIpi& p, const SomasBlocoE& s) {
  e.arquivo.Linha(QStringLiteral("E500"), {QStringLiteral("1"), DataSped(p.inicio), DataSped(p.fim)});
  for (const IpiCfopEfdE& l : s.ipiPorCfop)
    e.arquivo.Linha(QStringLiteral("E510"),
                    {l.cfop, l.cfop < QStringLiteral("4000") ? QStringLiteral("49") : QStringLiteral("99"),
                     NumeroSped(l.base), NumeroSped(l.base), NumeroSped(l.ipi)});
  const Decimal resultado = s.debitosIpi - s.creditosIpi;
  const bool devedor = !(resultado < Decimal());
  e.arquivo.Linha(QStringLiteral("E520"),
                  {kZeroEfdE, NumeroSped(s.debitosIpi), NumeroSped(s.creditosIpi), kZeroEfdE, kZeroEfdE,
                   devedor ? kZeroEfdE : NumeroSped(-resultado), devedor ? NumeroSped(resultado) : kZeroEfdE});
}
}  // namespace

void EscreverBlocoE(EstadoEfdIcmIpi& e, const ParametrosEfdIcmIpi& p, const SomasBlocoE& s) {
  e.arquivo.Linha(QStringLiteral("E001"), {QStringLiteral("0")});
  e.arquivo.Linha(QStringLiteral("E100"), {DataSped(p.inicio), DataSped(p.fim)});
  EscreverIcmsEfdE(e, p, s);
  if (p.atividade == 0) EscreverIpiEfdE(e, p, s);
  e.arquivo.Linha(QStringLiteral("E990"), {QString::number(e.arquivo.LinhasBloco(u'E') + 1)});
}

void BlocoE(EstadoEfdIcmIpi& e, const ParametrosEfdIcmIpi& p) {
  EscreverBlocoE(e, p, LerSomasBlocoE(p.inicio, p.fim, p.atividade == 0));
}
