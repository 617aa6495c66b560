#include "foundation/datas/datas.h"

#include <QStringList>

#include "foundation/erros.h"
#include "foundation/relogio.h"

namespace {
// A run of 1 to 4 digits.
bool LerParte(const QString& parte, int& valor) {
  if (parte.isEmpty() || parte.size() > 4) return false;
  for (QChar c : parte)
    if (c < u'0' || c > u'9') return false;
  valor = parte.toInt();
  return true;
}

int AnoComSeculo(int ano, qsizetype digitos) {
  if (digitos > 2) return ano;
  return ano < 90 ? 2000 + ano : 1900 + ano;
}
}  // namespace

bool LerData(const QString& texto, QDate& data) {
  const QStringList partes = texto.trimmed().split(u'/');
  if (partes.size() < 2 || partes.size() > 3) return false;
  int dia = 0, mes = 0, ano = 0;
  if (!LerParte(partes[0], dia) || !LerParte(partes[1], mes)) return false;
  if (partes.size() == 3) {
    if (!LerParte(partes[2], ano)) return false;
    ano = AnoComSeculo(ano, partes[2].size());
  } else {
    // Only a date without its year asks the clock: each reading asks the
    // time zone, and lists sort thousands of dates.
    ano = Relogio::Hoje().year();
  }
  if (ano < 1) return false;
  const QDate d(ano, mes, dia);
  if (!d.isValid()) return false;
  data = d;
  return true;
}

bool LerHora(const QString& texto, QTime& hora) {
  QString t = texto.trimmed();
  int ms = 0;
  const qsizetype ponto = t.indexOf(u'.');
  if (ponto >= 0) {
    if (!LerParte(t.mid(ponto + 1), ms) || t.size() - ponto - 1 > 3) return false;
    t.truncate(ponto);
  }
  const QStringList partes = t.split(u':');
  if (partes.size() < 2 || partes.size() > 3 || (ponto >= 0 && partes.size() != 3)) return false;
  int h = 0, m = 0, s = 0;
  if (!LerParte(partes[0], h) || !LerParte(partes[1], m)) return false;
  if (partes.size() == 3 && !LerParte(partes[2], s)) return false;
  if (!QTime::isValid(h, m, s, ms)) return false;
  hora = QTime(h, m, s, ms);
  return true;
}

bool LerDataHora(const QString& texto, QDateTime& dataHora) {
  const QString t = texto.trimmed();
  const qsizetype branco = t.indexOf(u' ');
  QDate d;
  QTime h(0, 0);
  if (!LerData(branco < 0 ? t : t.left(branco), d)) return false;
  if (branco >= 0 && !LerHora(t.mid(branco + 1), h)) return false;
  dataHora = QDateTime(d, h);
  return true;
}

QDate ConverterData(const QString& texto) {
  QDate d;
  if (!LerData(texto, d)) throw EConvertError(QStringLiteral("'%1' não é uma data válida").arg(texto), texto, ValorEsperado::Data);
  return d;
}

QString FormatarDataSql(const QString& texto, int aspas) {
  const QString d = ConverterData(texto).toString(QStringLiteral("dd/MM/yyyy"));
  return aspas == 1 ? u'\'' + d + u'\'' : d;
}

bool ValidarData(const QString& texto) {
  if (texto.contains(QStringLiteral("/ ")) || texto.startsWith(u' ') || texto.startsWith(QStringLiteral("00")))
    return false;
  QDate d;
  return texto.contains(u'/') && texto[0] >= u'0' && texto[0] <= u'9' && LerData(texto, d);
}

bool ValidarHora(const QString& texto) {
  if (texto.contains(QStringLiteral(" :"))) return false;
  QTime h;
  return texto.contains(u':') && LerHora(texto, h);
}

bool ValidarDataHora(const QString& texto) {
  if (texto.contains(QStringLiteral("/  "))) return false;
  QDateTime dh;
  return texto.contains(u'/') && LerDataHora(texto, dh);
}
