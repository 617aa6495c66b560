#include "inventory/movement/linha_texto.h"

#include "reports/engine/rsof1.h"
#include "sales/order/itementry/formato_item.h"

QString NumeroTextoMovimento(const char* formato, const Decimal& valor) {
  return FormatarValorItem(QString::fromLatin1(formato), valor);
}

LinhaSeguidaTexto& LinhaSeguidaTexto::operator<<(const QString& texto) {
  r_.ImprimeTexto(coluna_, linha_, texto);
  coluna_ += int(texto.size()) + 1;
  return *this;
}
