#pragma once
// "Cadastro de Vendas": the newer sales order form, opened by the main menu
// when the configuration key NfeNew is "1".  It is the sales order form
// under its own policy.
#include "sales/order/cadpedsai.h"

class tcadPedSaiNew : public tcadPedSai {
  Q_OBJECT
public:
  explicit tcadPedSaiNew(QWidget* dono = nullptr);
};
