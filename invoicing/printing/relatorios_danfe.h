#pragma once
// The DANFE reports the invoice form holds for its NF-e component (and the
// DANFSE of its service-note component), with
// their fixed settings: copies, margins, decimals, stub, items, trade name.
#include <QString>

class QObject;
class DanfeNFe;
class DanfceRelatorio;
class DanfseRelatorio;

struct RelatoriosDanfe {
  // casasQuantidade/casasValor: the decimals of quantities and unit values.
  RelatoriosDanfe(QObject* dono, int casasQuantidade, int casasValor);

  DanfeNFe* VAZaNFeDANFEQR1;                 // NF-e, A4
  DanfceRelatorio* VAZaNFCeDANFECeRL1;       // NFC-e, 80 mm roll
  DanfceRelatorio* VAZaNFCeDANFECeRL2;       // NFC-e, 58 mm roll
  DanfceRelatorio* VAZaNFeDANFCeFortesA41;   // NFC-e, A4
  DanfseRelatorio* VAZaNFSeDANFSeQR1;        // service note, A4
};

// The digits after the "." of a format such as "8.2" (2 when none).
int CasasDoFormato(const QString& formato);
