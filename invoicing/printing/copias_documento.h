#pragma once
// One print job (or one PDF) of a fiscal document (DANFE, DANFCE, DANFSE):
// its copies drawn one after the other on the paper asked; a failing
// drawing abandons the job, so no half document reaches the printer.
#include <QString>
#include <functional>

class SaidaGrafica;
struct PedidoSaidaGrafica;

// papel: the document's paper; impressora and titulo (empty: the engine's
// own) name the job; a PDF is drawn at 300 dpi.
void GerarCopiasDocumento(PedidoSaidaGrafica papel, const QString& impressora, const QString& arquivoPdf,
                          const QString& titulo, int copias, const std::function<void(SaidaGrafica&)>& desenhar);
