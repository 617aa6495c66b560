#pragma once
// "Imprimir Pedido": the request grid as it is on the screen, printed on the
// default printer: the title with the request's number, the headings on a
// light blue band, each visible column at its screen width scaled to the
// printer, product lines bold on the button-face colour.
#include <QString>

class QTableWidget;

// One job on the default queue; false after telling why it failed.
bool ImprimirPedidoProducao(const QTableWidget& sg, const QString& numero);
