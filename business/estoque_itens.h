#pragma once
// Product items of the stock-moving documents: consignment ("VenCon"),
// stock difference ("DifEst"), material requisition ("ReqMat") and transfer
// ("Transfer").
#include <QString>

// Writes the products of CodMer with the quantities of QuaVen (both
// TAB-separated lists, taken in pairs) as items of the header CodTabMas of
// TabMas, moving both stocks by the header's direction (`EntSai` "S" out,
// "E" in; a transfer comes in when its `SitDes` is 2 and moves nothing
// otherwise).  SomarQtd without a description adds the quantity to the
// header's first item of the same product, the same value ("%20.6f") and,
// when Lot is given, the same lot.  A requisition item takes the product's
// account when that account exists, else the header's.  One transaction
// (joining the caller's); locally or through the database manager.
// Returns the code of the last item written, 0 on failure (message in
// UltimaMensagemErro, nothing shown).  ValDes, ValCus, PorCom and AliIcm travel to
// the database manager only.
int InserirItemMercadoria(const QString& TabMas, int CodTabMas, bool SomarQtd, const QString& CodMer,
                          const QString& QuaVen, const QString& ValVen, const QString& ValDes, const QString& ValCus,
                          const QString& PorCom, const QString& AliIcm, const QString& DesIte, const QString& Lot);

// A unit value as the "same value" match of SomarQtd compares it: "%20.6f".
QString ValorParaComparar(double valor);
