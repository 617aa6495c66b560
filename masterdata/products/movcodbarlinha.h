#pragma once
// "Código de Barras": the extra barcodes of a reference in lines (colour,
// size, barcode).  "Inserir" adds a line, "Excluir" removes the current
// one; nothing is written until "&Confirmar", which applies every edit in
// one transaction (GravarCodigosBarraLinha); "Cancelar" discards them.
#include <vector>

#include "foundation/ui/form.h"
#include "masterdata/products/codigos_barra_linha.h"

class QPushButton;
class QTableWidget;

class TmovCodBarLinha : public TForm {
  Q_OBJECT
public:
  TmovCodBarLinha(const QString& referencia, bool tamanhos, QWidget* dono = nullptr);

  QTableWidget* tCodBar;   // colour, size, barcode; the loaded barcode kept in the line's data
  QPushButton *bIns, *bExc, *bOk, *bCan;

  int Confirmar();   // "&Confirmar" does it; returns the lines skipped

private:
  QString referencia_;
  std::vector<LinhaCodigoBarra> removidas_;
};
