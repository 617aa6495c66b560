#include "sales/order/cadpedsainew.h"

#include "sales/order/politica_venda_nova.h"

tcadPedSaiNew::tcadPedSaiNew(QWidget* dono) : tcadPedSai(VariantePedSaiNova(), dono) {}
