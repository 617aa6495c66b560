#pragma once
// The one connection of the run, from the installation's settings: server
// and database from the configuration loader (an empty server is the local
// cluster that run.sh keeps in the program folder, socket folder "pgsock";
// an empty database "norvel"), and section "geral" keys "Porta" (default
// 5432), "Usuario" (default "postgres") and "Senha" (default empty: the
// cluster's own authentication or ~/.pgpass).  The password is never logged
// or shown.
struct ParametrosConexao;

ParametrosConexao ParametrosDaConfiguracao();

// Creates and opens Conexao.  On failure: "Não foi possível abrir DataBase "
// + the program folder with the server's message, Conexao stays null, and
// false.
bool AbrirConexaoInicio();
