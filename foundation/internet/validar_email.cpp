// ValidarEmail (declared in email.h): the check of an address typed into a
// register.
#include "foundation/internet/email.h"

namespace {
const QString kRecusados = QStringLiteral("!#$%¨&*()+=§¬¢¹²³£´`çÇ,;:<>~^?/|[]{}ºª°");

bool TemRecusado(const QString& e) {
  for (const QChar c : e)
    if (kRecusados.contains(c)) return true;
  return false;
}

// "@" and "." present, neither first nor last, not side by side.
bool ArrobaEPontoNoLugar(const QString& e) {
  const qsizetype arroba = e.indexOf(u'@');
  const qsizetype ponto = e.indexOf(u'.');
  if (arroba < 0 || ponto < 0) return false;
  const qsizetype ultimo = e.size() - 1;
  if (arroba == 0 || arroba == ultimo || ponto == 0 || ponto == ultimo) return false;
  return qAbs(arroba - ponto) != 1;
}

bool BordasValidas(const QString& e) {
  return e.count(u'@') == 1 && !e.endsWith(u'.') && !e.startsWith(u'.') && !e.startsWith(u'_') && !e.startsWith(u'-');
}

// The domain may not be "com" itself (a@com.br), nor begin with the
// address's first "_" or have its first "-" touching the "@".
bool DominioValido(const QString& e) {
  const qsizetype arroba = e.indexOf(u'@');
  const QString primeiroRotulo = e.mid(arroba + 1).section(u'.', 0, 0);
  if (primeiroRotulo.compare(QLatin1String("com"), Qt::CaseInsensitive) == 0) return false;
  const qsizetype hifen = e.indexOf(u'-');
  if (hifen >= 0 && (hifen == arroba - 1 || hifen == arroba + 1)) return false;
  return e.indexOf(u'_') != arroba + 1;
}
}  // namespace

bool ValidarEmail(const QString& endereco) {
  const QString e = endereco.trimmed();
  if (e.isEmpty()) return true;
  return ArrobaEPontoNoLugar(e) && !TemRecusado(e) && !e.contains(QLatin1String("..")) && BordasValidas(e) &&
         DominioValido(e);
}
