#pragma once
// Small helpers the product register's files share.
#include <QString>
#include <QVariant>
#include <optional>

#include "foundation/db/dataset.h"
#include "foundation/decimal.h"
#include "foundation/erros.h"
#include "foundation/mensagem.h"

namespace cadmer_apoio {

[[noreturn]] inline void AbandonarCadMer() { throw tMeuErro(QStringLiteral("SemMensagem")); }

// A refusal: the message (stop), then the action is abandoned silently.
[[noreturn]] inline void RecusarCadMer(const QString& cabecalho, const QString& texto) {
  ExibirMensagem(cabecalho, texto, 1, 1);
  AbandonarCadMer();
}

inline QString TextoCampoCadMer(const TDataSet& ds, const char* nome) {
  const TField* f = ds.FindField(QString::fromLatin1(nome));
  return f ? f->AsString().trimmed() : QString();
}

// A grid row's value as a Decimal, nothing when empty.
inline std::optional<Decimal> DecimalNaLinhaCadMer(const TDataSet& t, int linha, const char* campo) {
  const QVariant v = t.ValorNaLinha(linha, t.FieldByName(QString::fromLatin1(campo)));
  if (v.isNull() || v.toString().trimmed().isEmpty()) return std::nullopt;
  return Decimal::LerSimples(v.toString().trimmed());
}

}  // namespace cadmer_apoio
