#include "masterdata/products/operacoes_cadmer.h"

#include <QHash>

namespace {
QHash<QString, OperacaoCadMer>& OperacoesCadMer() {
  static QHash<QString, OperacaoCadMer> operacoes;
  return operacoes;
}
}  // namespace

void RegistrarOperacaoCadMer(const QString& item, OperacaoCadMer operacao) {
  OperacoesCadMer().insert(item, std::move(operacao));
}

void RemoverOperacaoCadMer(const QString& item) { OperacoesCadMer().remove(item); }

OperacaoCadMer OperacaoCadMerRegistrada(const QString& item) { return OperacoesCadMer().value(item); }
