#include "invoicing/printing/visualizacao_danfe.h"

#include <QPushButton>
#include <memory>

#include "reports/engine/rsof1.h"
#include "reports/engine/saidas.h"

void VisualizarDocumentoFiscal(const PedidoSaidaGrafica& papel, const std::function<void(SaidaGrafica&)>& desenhar,
                               const std::function<void()>& imprimir) {
  auto rel = std::make_unique<tRelSof1>();
  tRelSof1& r = *rel;
  // The engine runs Proc to print (preview off) and to redraw the pages
  // after its print set-up (preview on).  The e-mail of the preview takes
  // the drawn pages as its PDF.
  r.Proc = [&r, &papel, &desenhar, &imprimir] {
    if (r.ciVisualizar) {
      r.VisualizarDocumento(papel, desenhar);
      return;
    }
    if (!r.EnvEma) {
      imprimir();
      return;
    }
    PedidoSaidaGrafica pdf = papel;
    pdf.arquivoPdf = CaminhoPdfEmail();
    pdf.resolucao = 300;
    std::unique_ptr<SaidaGrafica> saida = AbrirSaidaGrafica(pdf);
    desenhar(*saida);
    saida->Terminar();
  };
  r.VisualizarDocumento(papel, desenhar);
  // A fiscal document has no layout of its own to copy.
  r.bNovLay->hide();
  r.ShowModal();
}
