#include "invoicing/imports/movimento_importacao.h"

MovimentoImportacaoTs MovimentoTs(const QString& tipo, bool saida) {
  if (tipo == QLatin1String("Consignado")) return {QStringLiteral("+"), std::nullopt, !saida};
  if (tipo == QLatin1String("Compra")) return {QStringLiteral("#"), false, true};
  if (tipo == QStringLiteral("Requisição")) return {QStringLiteral("*"), std::nullopt, !saida};
  if (tipo == QStringLiteral("Produção")) return {QStringLiteral("$"), std::nullopt, false};
  if (tipo == QLatin1String("Dev. Compra")) return {QStringLiteral("@"), false, false};
  if (tipo == QStringLiteral("Serviço")) return {QStringLiteral("&"), std::nullopt, false};
  return {};
}

MovimentoImportacaoDos MovimentoDos(const QString& tipo) {
  if (tipo == QLatin1String("Entrada por transf.")) return {QStringLiteral("06"), QStringLiteral("*")};
  if (tipo == QStringLiteral("Saída por transf.")) return {QStringLiteral("07"), QStringLiteral("$")};
  if (tipo == QStringLiteral("Saída de consignado")) return {QStringLiteral("12"), QStringLiteral("+")};
  return {QStringLiteral("02"), QString()};
}
