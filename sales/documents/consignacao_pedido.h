#pragma once
// The settlement of a sale delivered in consignment, without widgets: the
// sale and its items read for the screen, the new net value of a gross
// value, and the confirmation that writes the kept quantities and the new
// values and turns the sale into an ordinary one (`VenCon` 1), giving the
// pieces not kept back to the estimated stock - all in one transaction,
// refused while the sale was exported, posted, paid commission or got its
// receivable.
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "foundation/decimal.h"

struct VendaConsignada {
  int cod = 0;
  QDate dat;
  int codVen = 0, codCli = 0;
  QString ven, fan, rom;
  Decimal ValBru, ValLiq, PorDesVis, PorJurPra, PorDesAta, ValDes, ValJur;
  int VenCon = 0;
};

struct ItemVendaConsignada {
  int cod = 0;
  QString codBar, mer, uni;
  Decimal quaVen, valVen;
};

std::optional<VendaConsignada> LerVendaConsignada(int cod);
std::vector<ItemVendaConsignada> LerItensVendaConsignada(int cod);

// gross + (ValJur + gross × porJurPra / 100) − (ValDes + gross × porDesVis
// / 100 + gross × PorDesAta / 100), at cents.
Decimal LiquidoVendaConsignada(const VendaConsignada& v, const Decimal& bruto, const Decimal& porDesVis,
                               const Decimal& porJurPra);

struct ConsignacaoPedido {
  int cod = 0;
  Decimal bruto, liquido, porDesVis, porJurPra;
  std::vector<std::pair<int, Decimal>> itens;   // item cod, kept quantity
};

// True when committed; false after the message.
bool ConsignarPedido(const ConsignacaoPedido& c);
