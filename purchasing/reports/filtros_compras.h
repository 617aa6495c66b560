#pragma once
// The filter panel both purchase reports share: section, reference,
// supplier, company and the purchase dates.  The conditions it makes carry
// every typed value as a bound parameter (code lists as integer arrays, the
// reference as text, the dates as dates), never as SQL text.
#include <QString>
#include <QStringList>
#include <QVariantMap>

class QLineEdit;
class tEditFind;

struct FiltrosCompras {
  tEditFind *eCodSecMer = nullptr, *eCodMer = nullptr, *eCodFor = nullptr, *eCodCat = nullptr;
  QLineEdit *eDatIni = nullptr, *eDatFin = nullptr;

  // The conditions ("and ...") and their values; the dates only when the
  // interval passes the shared check (its messages shown).
  void Montar(QStringList& condicoes, QVariantMap& valores) const;
  // The page header's filter lines: "Categoria..: " with the codes and names ...
  QStringList LinhasCabecalho() const;
};
