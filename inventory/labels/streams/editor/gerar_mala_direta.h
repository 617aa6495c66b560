#pragma once
// "Gerar Arquivo" of the label form's mail-merge tab.
#include <QString>
#include <vector>

#include "inventory/labels/streams/pedido_etiquetas.h"

// Writes the mail-merge file (mala_direta.h) and starts the text editor with
// documento, the user's mail-merge document, as its last argument.  False
// when the list is empty (nothing done) or the editor could not start.
// Raises before starting anything when the file cannot be made.
bool GerarArquivoMalaDireta(const std::vector<LinhaEtiqueta>& linhas, const QString& documento);
