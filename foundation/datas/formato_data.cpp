#include "foundation/datas/formato_data.h"

#include <QDate>
#include <QTime>
#include <cstring>

#include "foundation/datas/calendario.h"

namespace {

// Sunday first.
const char* const kDiasLongosFormato[] = {"domingo",      "segunda-feira", "terça-feira", "quarta-feira",
                                   "quinta-feira", "sexta-feira",   "sábado"};
const char* const kDiasCurtosFormato[] = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};

const QString kDataCurtaFormato = QStringLiteral("dd/mm/yyyy");
const QString kDataLongaFormato = QStringLiteral("dddd, d' de 'mmmm' de 'yyyy");
const QString kHoraCurtaFormato = QStringLiteral("hh:nn");
const QString kHoraLongaFormato = QStringLiteral("hh:nn:ss");

QString DoisDigitosFormato(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

bool ComecaSemCaixaFormato(const QString& f, qsizetype i, const char* padrao) {
  return f.mid(i, qsizetype(std::strlen(padrao))).compare(QLatin1String(padrao), Qt::CaseInsensitive) == 0;
}

bool TemAmPmFormato(const QString& f) {
  const QString u = f.toUpper();
  return u.contains(QStringLiteral("AM/PM")) || u.contains(QStringLiteral("A/P")) ||
         u.contains(QStringLiteral("AMPM"));
}

}  // namespace

QString FormatarDataHora(const QString& f, const QDateTime& dt) {
  const QDate d = dt.date();
  const QTime t = dt.time();
  const bool doze = TemAmPmFormato(f);
  QString r;
  QChar ultima;   // the last pattern letter, so that "hh:mm" gives minutes
  qsizetype i = 0;
  while (i < f.size()) {
    const QChar c = f[i];
    if (c == u'"' || c == u'\'') {
      const qsizetype fim = f.indexOf(c, i + 1);
      r += f.mid(i + 1, (fim < 0 ? f.size() : fim) - i - 1);
      i = fim < 0 ? f.size() : fim + 1;
      continue;
    }
    if (c.toUpper() == u'A') {
      const bool tarde = t.hour() >= 12;
      if (ComecaSemCaixaFormato(f, i, "am/pm")) {
        r += tarde ? QStringLiteral("pm") : QStringLiteral("am");
        i += 5;
        continue;
      }
      if (ComecaSemCaixaFormato(f, i, "a/p")) {
        r += tarde ? QStringLiteral("p") : QStringLiteral("a");
        i += 3;
        continue;
      }
      if (ComecaSemCaixaFormato(f, i, "ampm")) {
        r += tarde ? QStringLiteral("PM") : QStringLiteral("AM");
        i += 4;
        continue;
      }
    }
    QChar u = c.toUpper();
    if (!QStringLiteral("DMYHNSZTC").contains(u)) {
      r += c;   // the date and time separators are "/" and ":" here
      ++i;
      continue;
    }
    qsizetype n = 1;
    while (i + n < f.size() && f[i + n].toUpper() == u) ++n;
    i += n;
    if (u == u'M' && ultima == u'H') u = u'N';
    ultima = u;
    const int hora = doze ? (t.hour() % 12 == 0 ? 12 : t.hour() % 12) : t.hour();
    switch (u.unicode()) {
      case 'D':
        if (n == 1) r += QString::number(d.day());
        else if (n == 2) r += DoisDigitosFormato(d.day());
        else if (n == 3) r += QString::fromUtf8(kDiasCurtosFormato[d.dayOfWeek() % 7]);
        else if (n == 4) r += QString::fromUtf8(kDiasLongosFormato[d.dayOfWeek() % 7]);
        else if (n == 5) r += FormatarDataHora(kDataCurtaFormato, dt);
        else r += FormatarDataHora(kDataLongaFormato, dt);
        break;
      case 'M':
        if (n == 1) r += QString::number(d.month());
        else if (n == 2) r += DoisDigitosFormato(d.month());
        else if (n == 3) r += RetornaNomeMes(d.month(), d).left(3);   // "jan" .. "dez"
        else r += RetornaNomeMes(d.month(), d);
        break;
      case 'Y':
        r += n <= 2 ? DoisDigitosFormato(d.year() % 100) : QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
        break;
      case 'H': r += n == 1 ? QString::number(hora) : DoisDigitosFormato(hora); break;
      case 'N': r += n == 1 ? QString::number(t.minute()) : DoisDigitosFormato(t.minute()); break;
      case 'S': r += n == 1 ? QString::number(t.second()) : DoisDigitosFormato(t.second()); break;
      case 'Z':
        r += n < 3 ? QString::number(t.msec()) : QStringLiteral("%1").arg(t.msec(), 3, 10, QLatin1Char('0'));
        break;
      case 'T': r += FormatarDataHora(n == 1 ? kHoraCurtaFormato : kHoraLongaFormato, dt); break;
      case 'C':
        r += FormatarDataHora(kDataCurtaFormato, dt);
        if (t != QTime(0, 0)) r += u' ' + FormatarDataHora(kHoraLongaFormato, dt);
        break;
    }
  }
  return r;
}

