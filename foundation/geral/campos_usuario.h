#pragma once
// User-defined fields and tables: declared in the users' part of the data
// dictionary (\ini\tabger.ini, merged last at every start, so it survives
// the rebuilding of the dictionary) and in the assembled dictionary
// (\ini\tabelas.ini); the schema check then adds the columns.  Only
// fields the users declared can be dropped again.
//
// Names typed by a person are checked before anything is written: a letter,
// then letters, digits or "_", at most 63 characters, and not a word the
// server reserves; they are kept lower-cased.  Every change requires the
// right "movCriCam".
#include <QString>
#include <QStringList>

// The kinds a user field can have: "first word,type word|caption".
QStringList TiposCampoUsuario();
// Index in TiposCampoUsuario of the kind "Sim ou Não" (display text "0,1|Não,Sim").
int TipoSimNao();

struct DeclaracaoCampoUsuario {
  QString tabela;
  QString legendaTabela;      // caption of a new table
  QString campo;
  QString legenda;
  int tipo = 0;               // index in TiposCampoUsuario
  QString tamanho;            // size of a limited text (1 to 999)
  QString valorPadrao;
  bool obrigatorio = false;
  QString tabelaRelacionada;  // optional link: the table and its field to show
  QString campoRelacionado;
};

// The type word the dictionary receives; empty (and motivo set) when a
// limited text has no valid size.
QString PalavraTipoCampo(int tipo, const QString& tamanho, QString* motivo = nullptr);

// Checks a name a person typed; false with the reason when refused.  Asks
// the server (pg_get_keywords) whether the word is reserved.
bool NomeUsuarioValido(const QString& nome, QString& motivo);

// Writes the declaration into tabger.ini and tabelas.ini (tabelas.ini also
// gets geral/conferido = 0).  Shows the reason and returns false when the
// right is refused or a name or size is invalid.  On success, tabela holds
// the name as written (lower-cased).
bool DeclararCampoUsuario(const DeclaracaoCampoUsuario& d, QString& tabela);
// The same writing for a field that a part of the program itself needs
// declared where users declare theirs: no right is asked, and a field the
// table already has in a form the schema check cannot change is taken as
// it is, without a word.
bool DeclararCampoPrograma(const DeclaracaoCampoUsuario& d, QString& tabela);

// Drops a user field: refused (with its message) when the field is not
// declared, is a field of the system, or some row holds a value in it.  The
// check of the data and the drop run in one transaction with the table
// locked first.  True when the field is gone.
bool ExcluirCampoUsuario(const QString& tabela, const QString& campo);

// The column pass of the schema check for each table, in turn.
void ConferirTabelasAlteradas(const QStringList& tabelas);
