#include "fiscal/sped/icmsipi/leiaute_efd_icmipi.h"

QString CodigoVersaoEfdIcmIpi(const QDate& fim) {
  if (fim < QDate(2015, 1, 1)) return QStringLiteral("008");
  if (fim < QDate(2016, 1, 1)) return QStringLiteral("009");
  if (fim < QDate(2017, 1, 1)) return QStringLiteral("010");
  return QStringLiteral("011");
}

QString NomeArquivoEfdIcmIpi(const QDate& fim) {
  return QStringLiteral("EFD_ICMS_IPI_%1_%2.txt")
      .arg(fim.month(), 2, 10, QLatin1Char('0'))
      .arg(fim.year(), 4, 10, QLatin1Char('0'));
}

QString TipoItemEfd(int tipoSecao) {
  switch (tipoSecao) {
    case 0: return QStringLiteral("04");
    case 1: return QStringLiteral("01");
    case 5: return QStringLiteral("07");
    case 6: return QStringLiteral("06");
    case 8: return QStringLiteral("00");
    case 9: return QStringLiteral("09");
    default: return QStringLiteral("99");
  }
}
