#include "masterdata/products/operacoes_cadmer.h"

#include <QHash>

namespace {
struct OperacaoRegistradaCadMer {
  OperacaoCadMer operacao;
  DisponivelCadMer disponivel;
};

QHash<QString, OperacaoRegistradaCadMer>& OperacoesCadMer() {
  static QHash<QString, OperacaoRegistradaCadMer> operacoes;
  return operacoes;
}
}  // namespace

void RegistrarOperacaoCadMer(const QString& item, OperacaoCadMer operacao, DisponivelCadMer disponivel) {
  OperacoesCadMer().insert(item, {std::move(operacao), std::move(disponivel)});
}

void RemoverOperacaoCadMer(const QString& item) { OperacoesCadMer().remove(item); }

OperacaoCadMer OperacaoCadMerRegistrada(const QString& item) { return OperacoesCadMer().value(item).operacao; }

OperacaoCadMer OperacaoCadMerDisponivel(const QString& item, const tcadMer& form) {
  const OperacaoRegistradaCadMer o = OperacoesCadMer().value(item);
  if (!o.operacao || (o.disponivel && !o.disponivel(form))) return {};
  return o.operacao;
}
