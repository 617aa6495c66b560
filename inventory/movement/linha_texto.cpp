#include "inventory/movement/linha_texto.h"

#include "reports/engine/rsof1.h"
#include "sales/order/itementry/formato_item.h"

QString NumeroTextoMovimento(const char* formato, const Decimal& valor) {
  return FormatarValorItemLiteral(formato, valor);
}

QString DataTextoMovimento(const QDate& data) {
  if (!data.isValid() || data.year() < 1000 || data.year() > 9999) return data.toString(QStringLiteral("dd/MM/yyyy"));
  QChar texto[10];
  const auto digitos = [&texto](int inicio, int quantos, int valor) {
    for (int d = inicio + quantos - 1; d >= inicio; --d, valor /= 10) texto[d] = QLatin1Char(char('0' + valor % 10));
  };
  digitos(0, 2, data.day()), digitos(3, 2, data.month()), digitos(6, 4, data.year());
  texto[2] = texto[5] = u'/';
  return QString(texto, 10);
}

LinhaSeguidaTexto& LinhaSeguidaTexto::operator<<(const QString& texto) {
  r_.ImprimeTexto(coluna_, linha_, texto);
  coluna_ += int(texto.size()) + 1;
  return *this;
}

void LinhaEmColunasTexto::Imprimir(tRelSof1& r, int linha) const { r.ImprimeTexto(inicio_, linha, linha_.texto); }
