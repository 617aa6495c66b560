#include "invoicing/printing/copias_documento.h"

#include <memory>

#include "reports/engine/saidas.h"

void GerarCopiasDocumento(PedidoSaidaGrafica papel, const QString& impressora, const QString& arquivoPdf,
                          const QString& titulo, int copias, const std::function<void(SaidaGrafica&)>& desenhar) {
  papel.impressora = impressora;
  papel.arquivoPdf = arquivoPdf;
  if (!titulo.isEmpty()) papel.titulo = titulo;
  if (!arquivoPdf.isEmpty()) papel.resolucao = 300;
  std::unique_ptr<SaidaGrafica> saida = AbrirSaidaGrafica(papel);
  try {
    for (int c = 0; c < copias; ++c) {
      if (c > 0) saida->NovaPagina();
      desenhar(*saida);
    }
    saida->Terminar();
  } catch (...) {
    saida->Abortar();
    throw;
  }
}
