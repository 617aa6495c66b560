#include "fiscal/sped/contribuicoes/creditos_periodo_piscof.h"

#include "fiscal/sped/contribuicoes/estado_efd_piscof.h"

namespace {
QString DigitoTipoCreditoEfd(int cst) {
  if (cst == 50) return QStringLiteral("1");
  if (cst == 51) return QStringLiteral("2");
  if (cst == 52) return QStringLiteral("3");
  if (cst >= 53 && cst <= 56) return QStringLiteral("0");
  return QString();
}
}  // namespace

QString ChaveCreditoEfd(int cst, const QString& cfop, const QString& aliquota, const QString& aliquotaBasica) {
  const QString origem = cfop.startsWith(u'3')    ? QStringLiteral("08")
                         : aliquota == aliquotaBasica ? QStringLiteral("01")
                                                      : QStringLiteral("02");
  const QString operacao = cfop.mid(1, 3);
  const QString natureza = operacao == QStringLiteral("101")   ? QStringLiteral("02")
                           : operacao == QStringLiteral("102") ? QStringLiteral("01")
                                                               : QString();
  return DigitoTipoCreditoEfd(cst) + origem + natureza;
}

Decimal CreditoApuradoEfd(const TotalCreditoEfd& t) {
  return (t.valBasCal.Arredondar(2) * t.aliquota.Arredondar(2) / Decimal(100)).Arredondar(2);
}

QList<UsoCreditoEfd> LinhasUsoCreditoEfd(const QMap<QString, TotalCreditoEfd>& grupos) {
  QList<UsoCreditoEfd> linhas;
  for (auto it = grupos.cbegin(); it != grupos.cend(); ++it) {
    const Decimal apurado = CreditoApuradoEfd(it.value());
    linhas.append({it.key(), it.value().codSitTri, it.value().aliquota.Arredondar(2), it.value().valBasCal.Arredondar(2),
                   apurado, apurado});
  }
  return linhas;
}

void AplicarUsoCreditoEfd(QMap<QString, TotalCreditoEfd>& grupos, const QList<UsoCreditoEfd>& linhas) {
  for (const UsoCreditoEfd& l : linhas)
    if (grupos.contains(l.chave)) grupos[l.chave].valCreUti = l.valCreUti;
}
