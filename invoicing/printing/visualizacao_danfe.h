#pragma once
// The preview of the DANFE, DANFCE and DANFSE before printing: the
// document's pages in the report engine's preview window, which prints it
// from its "Imprimir" button (and from Ctrl+P) as the report would have
// printed it without a preview.
#include <functional>

class SaidaGrafica;
struct PedidoSaidaGrafica;

// Shows the pages desenhar draws on the paper asked, modally; imprimir
// runs for each print asked from the window.  Returns when the window is
// closed.
void VisualizarDocumentoFiscal(const PedidoSaidaGrafica& papel, const std::function<void(SaidaGrafica&)>& desenhar,
                               const std::function<void()>& imprimir);
