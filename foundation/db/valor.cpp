#include "foundation/db/valor.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

#include "foundation/decimal.h"

Valor ValorDeVariant(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return std::nullopt;
  if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().TextoSimples();
  switch (v.metaType().id()) {
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("t") : QStringLiteral("f");
    case QMetaType::Double:
    case QMetaType::Float:
      return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::QDate: return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QTime: return v.toTime().toString(QStringLiteral("HH:mm:ss.zzz"));
    case QMetaType::QDateTime:
      return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    case QMetaType::QByteArray: return QStringLiteral("\\x") + QString::fromLatin1(v.toByteArray().toHex());
    default: return v.toString();
  }
}
