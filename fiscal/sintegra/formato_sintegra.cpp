#include "fiscal/sintegra/formato_sintegra.h"

#include <QDateTime>

#include "foundation/texto/filtros.h"

namespace sintegra {

namespace {
QString ComZeros(const QString& digitos, int largura) { return digitos.rightJustified(largura, QLatin1Char('0')); }

QString TextoDoValor(const QVariant& v) {
  if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
  return v.toString();
}

QDate DataDoValor(const QVariant& v) {
  if (v.typeId() == QMetaType::QDate) return v.toDate();
  if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
  return QDate::fromString(v.toString(), QStringLiteral("dd/MM/yyyy"));
}

QString Centesimos(Decimal valor, int casas) {
  Decimal v = valor.Arredondar(casas);
  if (v < Decimal(0)) v = -v;
  // The whole number of hundredths or thousandths.
  const std::int64_t unidades = v.Bruto() / (casas == 2 ? 100 : 10);
  return QString::number(unidades);
}
}  // namespace

QString t(const QVariant& texto, int size, int tip) {
  switch (tip) {
    case 1:
      return RemoverAcentos(TextoDoValor(texto)).toUpper().leftJustified(size, QLatin1Char(' '), true);
    case 3: {
      const QDate d = DataDoValor(texto);
      if (size == 6) return d.toString(QStringLiteral("ddMMyy"));
      if (size == 8) return d.toString(QStringLiteral("ddMMyyyy"));
      return {};
    }
    case 4: {
      // "%.2f" of the value: its hundredths, the sign and the point dropped.
      const std::optional<Decimal> v = Decimal::LerSimples(TextoDoValor(texto).replace(QLatin1Char(','), QLatin1Char('.')));
      return ComZeros(Centesimos(v.value_or(Decimal()), 2).rightJustified(3, QLatin1Char('0')), size);
    }
    case 5:
      return ComZeros(SomenteLetrasNumeros(TextoDoValor(texto)).left(size), size);
    case 6:
      return texto.toDateTime().time().toString(QStringLiteral("hhmmss"));
    case 7:
      return DataDoValor(texto).toString(QStringLiteral("yyyyMMdd"));
    default:
      return {};
  }
}

QString V2(Decimal valor, int largura) { return N(Centesimos(valor, 2), largura); }
QString V3(Decimal valor, int largura) { return N(Centesimos(valor, 3), largura); }

QString InscricaoOuIsento(const QString& ie, int largura) {
  const QString so = SomenteLetrasNumeros(ie);
  return T(so.isEmpty() ? QStringLiteral("ISENTO") : so, largura);
}

QString Serie(const QString& ser) {
  const QString s = ser.trimmed();
  return s.compare(QLatin1String("U"), Qt::CaseInsensitive) == 0 ? QStringLiteral("000") : N(s, 3);
}

}  // namespace sintegra
