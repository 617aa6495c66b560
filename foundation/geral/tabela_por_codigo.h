#pragma once
// A table of the one connection opened on a single row by its code.
#include <QString>
#include <memory>

class Tabela;

// The table filtered on the row whose cod is codigo (a text that is not a
// whole number finds no row), open.
std::unique_ptr<Tabela> AbrirTabelaPorCodigo(const QString& nome, const QString& codigo);
