// Slips are not generated past a contract's next readjustment, whose value
// is not known yet.
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/validacao_datas.h"
#include "foundation/mensagem.h"

namespace {
// The 1st of the base month (the month after it when CaltipAlu is 1) of the
// year after the last readjustment.
QDate ProximoReajuste(const TDataSet& contrato) {
  int mes = contrato.FieldByName(QStringLiteral("MesBas"))->AsInteger();
  if (contrato.FieldByName(QStringLiteral("CaltipAlu"))->AsInteger() == 1) ++mes;
  int ano = contrato.FieldByName(QStringLiteral("AnoRea"))->AsInteger() + 1;
  if (mes == 13) {
    mes = 1;
    ++ano;
  }
  const QDate reajuste(ano, mes, 1);
  if (!reajuste.isValid())
    throw EConvertError(QStringLiteral("Data de reajuste inválida: mês %1 de %2").arg(mes).arg(ano));
  return reajuste;
}
}  // namespace

bool VerificarReajuste(const TDataSet* contrato, const QDate& vencimento) {
  if (vencimento <= ProximoReajuste(*contrato)) return true;
  ExibirMensagem(QStringLiteral("Não pode gerar Boleto"),
                 QStringLiteral("Existem parcelas com vencimento superior ao próximo reajuste"), 4, 1);
  return false;
}
