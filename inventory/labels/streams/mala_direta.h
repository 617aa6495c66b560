#pragma once
// The label mail-merge file: the ticked product lines as semicolon-separated
// rows, one per label, for a word processor's mail merge.
#include <QByteArray>
#include <QString>
#include <vector>

#include "inventory/labels/streams/pedido_etiquetas.h"

// The header and, for each ticked line, its fields 0 to 9 as many times as
// its quantity; CR LF between rows, none after the last; Windows-1252.
// Raises EConvertError when a ticked line's quantity is not a whole number.
QByteArray MontarMalaDireta(const std::vector<LinhaEtiqueta>& linhas);

// Writes EtiquetaMercadoria.csv whole in the temporary folder and returns
// its path; nothing (an empty path) for an empty list.  Raises as above, or
// EArquivo when the file cannot be written; nothing is written then.
QString GravarMalaDireta(const std::vector<LinhaEtiqueta>& linhas);
