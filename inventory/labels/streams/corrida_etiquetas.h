#pragma once
// The label run shared by the PPLA, PPLB and EPL2 streams: the ticked lines
// of a list become labels laid on sheets of gNumEtiLin x gNumLinFol
// positions, each sheet delivered to the destination as it is finished.
//
// Each ticked line is unticked when its turn comes (a line without copies
// too); a sheet is changed only while work remains (copies of the current
// line, or a ticked line further on).  An error (destination, a bar code
// that must be a whole number) ends the run by its exception: the lines
// already processed stay unticked, a file destination is not written.
#include <QString>
#include <functional>
#include <vector>

#include "inventory/labels/streams/pedido_etiquetas.h"

// The label form's print dialog for an empty destination: shown on the
// printer of index indice (-1: the current one); false when cancelled,
// otherwise indice is the chosen printer among SistemaImpressaoAtual()'s.
using EscolherImpressoraEtiquetas = std::function<bool(int& indice)>;

// The key of \ini\RelEtiMer.ini [geral] that keeps the printer chosen for a
// layout position on this workstation.
QString ChaveImpressoraEtiquetas(int posicaoLayout);

// The print dialog started on the printer remembered for the layout
// position; the chosen one is remembered and named in impressora.  False
// (nothing remembered) when it was cancelled.
bool EscolherImpressoraGuardada(int posicaoLayout, const EscolherImpressoraEtiquetas& escolher, QString& impressora);

// Runs the stream of pedido.saida over linhas (the kind's list for PPLA,
// the product list for PPLB and EPL2).  False when the print dialog was
// cancelled: nothing written, nothing unticked.  A PPLA run with a header
// (pedido.cabecalho) ends by emptying the header and the list.
bool ImprimirEtiquetas(PedidoEtiquetas& pedido, std::vector<LinhaEtiqueta>& linhas,
                       const EscolherImpressoraEtiquetas& escolher);
