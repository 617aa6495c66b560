#include "nfe/model/datas_xml.h"

QString FormatarDataHoraXml(const QDateTime& dataHora) {
  const QDate data = dataHora.isValid() ? dataHora.date() : QDate(1899, 12, 30);
  const QTime hora = dataHora.isValid() ? dataHora.time() : QTime(0, 0);
  return data.toString(u"yyyy-MM-dd") + u'T' + hora.toString(u"HH:mm:ss");
}

QString FormatarInteiroComZeros(int valor, int tamanho) {
  if (tamanho <= 0) return {};
  return (QString(tamanho, u'0') + QString::number(valor)).right(tamanho);
}
