#pragma once
// The numbers of a purchase as its form shows and computes them, without
// widgets: the configured display formats, the supplier-unit conversion of
// an item, the net value and the guards of the header.
#include <QDate>
#include <QString>
#include <optional>

#include "foundation/decimal.h"

// "6.2" (width, point, decimals) as the purchase form writes it: "%6.2n".
QString FormatoCompra(const QString& opcao);
// The grid's display format of such a format: thousands grouped and its
// decimals ("%8.3n": "#,##0.000").
QString FormatoExibicaoCompra(const QString& formato);
// The decimals and the width a format asks for.
int CasasFormatoCompra(const QString& formato);
int LarguraFormatoCompra(const QString& formato);
// A value written with such a format ("%5n": 2 decimals, grouped).
QString FormatarNumeroCompra(const QString& formato, const Decimal& valor);

// A remembered position of the item dialog: 0 outside 0 to 500.
int PosicaoDialogoCompra(const QString& valor);

// Goods + taxes + freight − discount + expenses.
Decimal ValorLiquidoCompra(const Decimal& bru, const Decimal& imp, const Decimal& fre, const Decimal& des,
                           const Decimal& desAdi);

// The conversion of an item to the supplier's unit.  QuaComGravada: the
// stored `QuaCom` (empty when the row has none).
struct ConversaoItemCompra {
  Decimal Qua, Val, FatConUni;
  std::optional<Decimal> QuaComGravada;
  // Out.
  std::optional<Decimal> ValTot, ValUniCom, FatConUniRea, PerVarFatCon, QuaCom;
};
void CalcularConversaoCompra(ConversaoItemCompra& c);

// The header's state the edit guards look at.
struct CompraGuardada {
  QDate Dat;
  int Bai = 0, Exportou = 0;
};
// The edit guards in order (old date without "CadPedEnt.AltComDatAnt",
// exported, posted unless the finance side edits); false after the message.
bool CabecalhoCompraEditavel(const CompraGuardada& c, bool vEstFin);

// Another purchase of the supplier with that invoice number (excluding
// the purchase codPed).
bool NotaCompraJaLancada(int codFor, const QString& numNot, int codPed);
