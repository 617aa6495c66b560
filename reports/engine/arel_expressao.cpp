// The values of the wizard's calculated fields: arithmetic over the fields
// of the report's query, in the engine's fixed passes (reports stored
// against them keep their values).  An operand that is neither a number
// nor a field, and a division by zero, stop the print.
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/texto/separadores.h"
#include "foundation/texto/numeros.h"
#include "reports/engine/arel_form.h"
#include "reports/engine/arel_impressao.h"
#include "reports/engine/formatos.h"
#include "reports/engine/passos_expressao.h"

namespace {

double NumeroDoOperando(const QString& texto) {
  double v = 0;
  const QString t = QString(texto).remove(u' ');
  if (LerReal(t, SeparadorDecimalAtual(), v)) return v;
  throw EConvertError(QStringLiteral("'%1' não é um valor numérico válido").arg(texto), texto);
}

}  // namespace

QString TAssRel::CalculaExpressao(TDataSet& DataSet, const QString& expressao) const {
  return CalcularExpressaoAssistente(DataSet, campos, expressao);
}

QString CalcularExpressaoAssistente(TDataSet& DataSet, const std::array<tCampos, 256>& campos, const QString& expressao) {
  auto valor = [&](const QString& operando) {
    if (operando.isEmpty() || operando[0].isDigit()) return operando;
    const TField* f = DataSet.FindField(RncCampos(campos, QString(operando).replace(u'.', u'_')));
    if (!f) return operando;
    const QString v = f->AsString();
    return v.isEmpty() ? QStringLiteral("0") : v;
  };
  return CalcularEmPassos(expressao, QStringLiteral("/*+-"), QStringLiteral("()*+-/"),
                          [&](const QString& esq, QChar op, const QString& dir) {
                            const double a = NumeroDoOperando(valor(esq)), b = NumeroDoOperando(valor(dir));
                            switch (op.unicode()) {
                              case '-': return FormatarGeral(a - b);
                              case '+': return FormatarGeral(a + b);
                              case '*': return FormatarGeral(a * b);
                              default:
                                if (b == 0) throw EConvertError(QStringLiteral("Divisão por zero"), esq + op + dir);
                                return FormatarGeral(a / b);
                            }
                          });
}
