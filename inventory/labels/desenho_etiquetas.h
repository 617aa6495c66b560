#pragma once
// Labels drawn on a printer's pages (or a PDF file in their stead), sheet by
// sheet, with the text fields and barcodes at their layout positions in
// millimetres; and the millimetre ruler page.
#include <QString>
#include <functional>
#include <vector>

#include "inventory/labels/streams/pedido_etiquetas.h"
#include "reports/engine/codigo_barras.h"

class LayoutEtiqueta;

// The barcode control as the layout sets it (symbology, digits, narrow bar
// and height in mm, orientation), which Windows printing draws every
// barcode with.
EstiloBarras EstiloBarrasDoLayout(const LayoutEtiqueta& layout);

struct PedidoPaginaEtiquetas {
  int tipo = 0;            // vTipEti
  QString impressora;      // the queue chosen in the print dialog
  QString arquivoPdf;      // not empty: the pages go to this PDF file
  int inicio = 1;          // the start label on the first sheet
  // The product's looked-up prices and section, by its code.
  std::function<ConsultaProdutoEtiqueta(const QString& codigo)> consultar;
};

// Prints the ticked lines with the layout, unticking each as its turn
// comes.  Raises tMeuErro when the printer cannot be opened (nothing
// unticked then) and EArquivo when a PDF file cannot be written.
void ImprimirEtiquetasNaPagina(const LayoutEtiqueta& layout, const PedidoPaginaEtiquetas& pedido,
                               std::vector<LinhaEtiqueta>& linhas);

// One page with two millimetre rulers, along the top and the left edge.
void ImprimirReguaEtiquetas(const QString& impressora, const QString& arquivoPdf = {});
