#include "fiscal/sped/formato_sped.h"

#include "foundation/texto/filtros.h"

QString NumeroSped(const Decimal& valor) { return valor.Formatar(2, false); }

QString NumeroSpedCurto(const Decimal& valor) {
  QString r = valor.TextoSimples();
  r.replace(u'.', u',');
  return r;
}

QString DataSped(const QDate& data) {
  return data.isValid() ? data.toString(QStringLiteral("ddMMyyyy")) : QString();
}

QString CodigoSped(const QString& texto) { return SomenteLetrasNumeros(texto); }

QString TextoSped(const QString& texto) {
  QString r = texto;
  for (QChar& c : r)
    if (c == u'|' || c == u'\r' || c == u'\n') c = u' ';
  return r;
}
