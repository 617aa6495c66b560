#pragma once
// The statements the schema check sends, built from dictionary declarations.
//
// Names of tables and fields are lower-cased (the program's own SQL is
// unquoted, and the server folds unquoted names), checked (a letter, then
// letters, digits or "_", at most 63 characters) and only then quoted.  Type
// words are lower-cased and checked too (letters, digits, "_", blanks, and
// one list of numbers in parentheses), so a dictionary line can never carry
// more than a type into a statement.  A name or type that fails raises
// EDatabaseError and nothing is sent.
#include <QString>
#include <QStringList>
#include <vector>

// One line of a T.campos section: "field=type word" with "*" for a key field.
struct CampoDicionario {
  QString chave;      // the key as the file spells it (to read its other sections)
  QString nome;       // lower-cased, trimmed
  QString tipo;       // lower-cased, the key mark removed
  bool chavePrimaria = false;
};

CampoDicionario LerDeclaracaoCampo(const QString& chave, const QString& valor);

bool NomeValido(const QString& nome);
// The checked, quoted name; raises for an invalid one.
QString NomeDDL(const QString& nome);

// The n of "character(n)" or "char(n)"; 0 for any other type word.
int TamanhoDeclarado(const QString& tipo);

// The columns a new table is created with, in column order: the key fields
// in dictionary order, then, with completa, every other field in dictionary
// order whose name and type may go into a statement (one that may not is
// left to the column pass, which reports it); a table without key fields
// starts from its first field.  Without completa the table gets its key
// fields only (or its first field alone), and the column pass adds the rest
// when it is due.  campos must not be empty.
std::vector<CampoDicionario> ColunasDeCriacao(const std::vector<CampoDicionario>& campos, bool completa);
// One "create table" with the given columns (autoinc as serial, key fields
// "not null", then the primary key on the key fields); raises when a name or
// type among them fails.
QString ComandoCriarTabela(const QString& tabela, const std::vector<CampoDicionario>& colunas);
// A column added later keeps its declared type; a non-key automatic code
// becomes an integer column with a sequence of its own (serial).
QString ComandoAdicionarCampo(const QString& tabela, const CampoDicionario& campo);
// A text column given the wider character(n) the dictionary declares; the
// values it holds all fit, so nothing is lost.
QString ComandoAlargarCampo(const QString& tabela, const CampoDicionario& campo);
// Stops the server generating a column's codes.
QString ComandoSemDefault(const QString& tabela, const QString& campo);
// The way back: the column's own sequence (kept by the server when its
// default went, made again when missing) set past the highest code, and
// the default that draws from it.  Only for a whole-number column.
QStringList ComandosComSequencia(const QString& tabela, const QString& campo);
// Whether the column holds whole numbers (one row when it does; bound
// parameters: table, column).
QString ConsultaColunaInteira();
// Any row whose value is longer than n (one bound parameter: n).
QString ConsultaValorMaisLongo(const QString& tabela, const QString& campo);

// The statement that creates the permission catalogue when it is missing.
extern const char* const ComandoCriarCadastro;
