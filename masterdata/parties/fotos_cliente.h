#pragma once
// The customers' photos: one JPEG per customer, "cliente_" + code + ".jpg"
// in the image folder, and the mark `TemFot` that says the file exists.
#include <QString>

QString ArquivoFotoCliente(int cod);
// The photo file takes the chosen file's place; only ".jpg" (any case).
enum class ResultadoFoto { Copiada, ExtensaoInvalida, Falhou };
ResultadoFoto SubstituirFotoCliente(int cod, const QString& origem);
// TemFot of the customer, when the table has the field.
void MarcarFotoCliente(int cod, bool temFoto);
// Every customer's TemFot made to agree with its file (deleted customers
// too), in one transaction; the number of rows changed.
int AtualizarMarcasFoto();
