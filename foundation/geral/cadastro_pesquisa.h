#pragma once
// Which register answers a lookup.
//
// "Cadastro" and "Inserir" of the lookup ask the main window, through
// Pg.gAbrirQuem, to open the register of the lookup's name (a table name
// or a find.ini section).  The main window knows which register form that
// is; it installs the answer here as the form's permission key ("cadCli"),
// empty when no register answers the name.  Until it does, the lookup
// opens no register: "Cadastro", "Inserir" and "Recuperar" (which needs
// the register's right to change) stay disabled.
#include <QString>
#include <functional>

using CadastroDaPesquisa = std::function<QString(const QString& nomePesquisa)>;

// Installs the answer and returns the one installed before.
CadastroDaPesquisa DefinirCadastroDaPesquisa(CadastroDaPesquisa resposta);
// The permission key of the register that answers the lookup; empty: none.
QString ChaveCadastroDaPesquisa(const QString& nomePesquisa);
