#pragma once
// Orders moving between installations through the text file Pedido.txt in
// the export folder (`LocExp` of \ini\config.ini, section Geral).  One line
// per record, in the workstations' code page: "pedido=" then name=value
// pairs each ended by a tab (the order and its customer), then "item=" lines
// (the order lines; the ordered quantity keeps the name "qua").  A line
// break inside a value travels as the character of code 1.  No widgets.
#include <QString>

QString ArquivoExportacaoPedido();

enum class ExportacaoPedido { Desligada, ArquivoExistente, Feita, Falhou };

// Writes every order and line whole (temporary file, then rename), reads the
// file back, and deletes in one transaction exactly the orders and lines it
// wrote.  On failure erro says why and the database is as it was.
ExportacaoPedido ExportarPedidos(QString& erro);

// Reads the file into new orders in one transaction (a customer found by
// `cgc` is updated, otherwise inserted) and deletes the file after the
// commit.  False with erro when nothing was kept.
bool ImportarPedidos(QString& erro);
