#pragma once
// The label lists drawn as columns: each line's fields at fixed text
// positions counted in widths of the letter "m" of the list's font, after
// the line's check box.  The list's property "tipoEtiqueta" gives its kind.
#include "foundation/ui/delegado_texto_proprio.h"

class DelegadoListaEtiquetas : public DelegadoTextoProprio {
public:
  using DelegadoTextoProprio::DelegadoTextoProprio;

protected:
  void PintarTexto(QPainter& p, const QStyleOptionViewItem& o, const QString& linha, const QRect& texto) const override;
};

// The (field, column in "m" widths) pairs a line of the kind shows;
// variantes: the installation uses colour variants.
QList<QPair<int, int>> ColunasListaEtiquetas(int tipo, bool variantes, int larguraReferencia);
