#pragma once
// Checking one table of the dictionary against the database: creating it,
// the read test, the column pass, the key positions and the index lines.
#include <QString>

class CatalogoBanco;
class ProgressoConferencia;
class TConexao;
class TIni;
class TPerfil;

// What one run of the check shares between its tables.
struct ConferenciaEmCurso {
  TConexao& conexao;
  const TIni& dicionario;     // read only, held for the whole run
  TPerfil& estado;            // the same file, for the check's state (each write on disk at once)
  QString nomeArquivo;        // the dictionary's file name, as messages name it
  CatalogoBanco& catalogo;
  ProgressoConferencia& progresso;
  bool forcado = false;       // the read test of every table
  bool colunas = false;       // the column pass: "conferido" was not "1" at the start
  QString retida;             // the table an interrupted run left, until it is logged
};

// False when the user chose to have the dictionary rebuilt: the file is gone,
// the program is being closed and the check ends without a word.  Errors
// outside the traps of the fields and of the read test reach the caller.
bool ConferirTabela(ConferenciaEmCurso& c, const QString& tabela);

// One failure of the table in \ini\ConferirTabelas.ini, stamped now.
void RegistrarFalhaTabela(const QString& tabela);
