#include "invoicing/form/valor_liquido.h"

#include "foundation/db/dataset.h"

Decimal SaldoImpostosResumo(TDataSet& resumo) {
  Decimal saldo;
  if (!resumo.Active()) return saldo;
  resumo.DisableControls();
  for (resumo.First(); !resumo.Eof(); resumo.Next()) {
    const QString operacao = resumo.FieldByName(QStringLiteral("ope"))->AsString().trimmed().toUpper();
    const Decimal v = resumo.FieldByName(QStringLiteral("valimp"))->AsCurrency();
    if (operacao == QLatin1String("C")) saldo += v;
    if (operacao == QLatin1String("D")) saldo -= v;
  }
  resumo.First();
  resumo.EnableControls();
  return saldo;
}

void GravarValorLiquido(TDataSet& nota, const Decimal& saldoImpostos) {
  auto valor = [&nota](const char* campo) { return nota.FieldByName(QLatin1String(campo))->AsCurrency(); };
  const Decimal liquido = valor("ValBru") + valor("ValFre") + valor("ValSeg") + valor("ValOut") + valor("ValCom") -
                          valor("ValDes") + saldoImpostos;
  nota.FieldByName(QStringLiteral("ValLiq"))->SetAsCurrency(liquido);
}
