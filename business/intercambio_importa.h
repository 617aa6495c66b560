#pragma once
// Importa: reads one exchange file (intercambio_formato.h) into the
// database.  The cash import of the main menu, the mailbox imports and the
// "tabela.txt" files of the product register and the purchase entry all
// come here.
//
// Each line is found by the values it gives for the table's primary key
// (five fields at most) and written only when a column it carries differs;
// a line not found is inserted with the exporter's keys (head offices rely
// on them; a receiving database is prepared for that).  Every line stands
// alone: a bad one shows "Erro ao importar:" + table and the rest goes on.
// Only the tables of intercambio_tabelas.h are written, declared in the
// dictionary; columns must be columns of the table; identifiers are quoted
// and values bound.
//
// What belongs to the main window reaches the import through hooks the
// shell installs: the progress panel and the product-cost recompute form.
#include <QString>
#include <functional>

struct PainelImportacao {
  std::function<void(const QString& legenda)> abrir;                         // shown, kept on top
  std::function<void(const QString& tabela, const QString& registro)> mostrar;  // lImpTab, lImpReg
  std::function<void()> fechar;                                              // hidden again
};
// Installs the panel and returns the previous one; empty functions show
// nothing.
PainelImportacao DefinirPainelImportacao(PainelImportacao painel);

// Called with true before the import (the recompute form is freed) and with
// false at its end (created again).  The shell installs it.
using RecalculoImportacao = std::function<void(bool antes)>;
RecalculoImportacao DefinirRecalculoImportacao(RecalculoImportacao recalculo);

// The export folder: option LocExp of section geral of \ini\config.ini
// (default "/media"), as ResolverCaminho gives it.
QString PastaExportacao();

// Imports the file (empty: saida.txt of the export folder).  False when it
// could not be opened (nothing is said).  Afterwards, unless the path
// contains "tabela", saida.txt of the file's folder becomes
// saida.txt_Importado0 and the older ones move up to _Importado10.
bool Importa(const QString& arquivo);

// The file imported keeps its generation: it becomes <name>_Importado0 and
// the older copies move up by one (the one of generation 10 deleted
// first).  False when the file could not be renamed.
bool GuardarGeracaoImportada(const QString& arquivo);
