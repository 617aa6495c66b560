#include "foundation/documentos/formula_tabelas.h"

#include "foundation/db/dataset.h"
#include "foundation/documentos/formula.h"
#include "foundation/db/campo_tipo.h"
#include "foundation/texto/separadores.h"

namespace {
QString NomeComparavel(const QString& nome) { return nome.toUpper().remove(QStringLiteral(".DB")); }


// Numbers go in with the session's decimal separator, as the formula reads them.
QString TextoDoCampo(const TField& campo) {
  if (campo.IsNull()) return QStringLiteral("0");
  if (!CampoNumerico(campo.DataType())) {
    const QString t = campo.AsString();
    return t.isEmpty() ? QStringLiteral("0") : t;
  }
  return QString::number(campo.AsFloat(), 'g', 17).replace(u'.', SeparadorDecimalAtual());
}
}  // namespace

QString CalcularFormula(const QList<Tabela*>& tabelas, const QString& formula) {
  return CalcularFormula(formula, [&tabelas](const QString& tabela, const QString& campo) -> std::optional<QString> {
    for (const Tabela* t : tabelas) {
      if (!t || NomeComparavel(t->TableName()) != tabela.toUpper()) continue;
      const TField* f = t->FindField(campo);
      return f ? std::optional<QString>(TextoDoCampo(*f)) : std::nullopt;
    }
    return std::nullopt;
  });
}
