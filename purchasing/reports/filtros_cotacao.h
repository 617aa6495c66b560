#pragma once
// The filter panel both requisition item reports share: the requisitions'
// issue dates and their cost centres.  The cost centres are bound as an
// integer array, never spliced into the SQL; the dates come from the
// interval field's own checked text.
#include <QString>
#include <QStringList>
#include <QVariantMap>

class tEditFind;

struct FiltrosCotacao {
  tEditFind *eDatEmi = nullptr, *eCodCenCus = nullptr;

  // The conditions ("and ...") and their values.
  void Montar(QStringList& condicoes, QVariantMap& valores) const;
  // The page header's lines: "Emissão.........: " with the interval and
  // "Centro de Custo.: " with the codes and names, each when in use.
  QStringList LinhasCabecalho() const;
};
