#pragma once
// The record sheet of a register ("Ficha"), through the report engine and
// its layout file: the header with the register's table, the level-1 and
// level-2 bands once each, then the report end and page footer; shown in
// the engine's preview.
#include <QString>

class TDataSet;

void ImprimirFichaCadastro(const QString& arquivoLayout, TDataSet& tabela);
