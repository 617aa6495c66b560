#include "business/valor_campo.h"

#include <libpq-fe.h>

#include "foundation/db/campo_tipo.h"
#include "foundation/db/resultado.h"
#include "foundation/sessao/sessao.h"

QString TextoValorCampo(const Decimal& valor) {
  QString t = valor.TextoSimples();
  return t.replace(u'.', SeparadorDecimal);
}

namespace {
QString NumeroValorCampo(TFieldType tipo, const QString& s, QChar separador) {
  if (const auto d = Decimal::LerSimples(s.trimmed())) return d->TextoSimples().replace(u'.', separador);
  if (tipo != TFieldType::ftFloat) return s;
  // A floating-point value beyond four decimals or in exponent form.
  QString t = QString::number(s.toDouble(), 'g', 15);
  return t.replace(u'.', separador);
}
}  // namespace

QString TextoValorCampo(TFieldType tipo, const Valor& valor) { return TextoValorCampo(tipo, valor, SeparadorDecimal); }

QString TextoValorCampo(TFieldType tipo, const Valor& valor, QChar separadorDecimal) {
  if (!valor) return QString();
  switch (tipo) {
    case TFieldType::ftNumeric:
    case TFieldType::ftFloat: return NumeroValorCampo(tipo, *valor, separadorDecimal);
    case TFieldType::ftString: {
      QString t = *valor;
      while (t.endsWith(u' ')) t.chop(1);
      return t;
    }
    default: return TextoDoValor(tipo, *valor);
  }
}

QString TextoValorCampo(const ResultadoPg& r, int linha, int coluna) {
  if (r.Nulo(linha, coluna)) return QString();
  return TextoValorCampo(TipoDoOid(PQftype(r.get(), coluna)), r.Texto(linha, coluna));
}

std::optional<Decimal> LerValorCampo(const QString& texto) {
  if (texto.trimmed().isEmpty()) return Decimal();
  QString t = texto.trimmed();
  t.replace(SeparadorDecimal, u'.');
  return Decimal::LerSimples(t);
}
