#pragma once
// Writing exchange files from the database: the cash export of a branch and
// the full-table files of the registration and movement exchange.
//
// The cash export reads what was not exported yet and marks it in one
// transaction with one snapshot, so a row that arrives meanwhile is neither
// written nor marked.  The lines go to a temporary file first, are then
// appended to saida.txt, and only then is the transaction committed: a
// failure anywhere rolls the marks back and leaves saida.txt as it was.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

class QIODevice;
class ResultadoPg;

// The lines of a result (the customer table's city as CODIBG).
QByteArray LinhasIntercambio(const QString& tabela, const ResultadoPg& r);

// Rebuilds the branch stock table Estoque<categoria> from IteEst of that
// location (created when missing).
void AtualizarEstoqueFilial(int categoria);

// The movement tables that get the export mark when missing.
void AdicionarColunasExportou();
// True when the table exists and has the column exportou.
bool TemColunaExportou(const QString& tabela);

// Writes the cash (customers, suppliers, guides, the movement tables and
// Estoque<categoria>) into arquivo (appended when it exists) and marks the
// rows written.  Each table's name goes to mostrarTabela first.  Raises on
// failure, with nothing marked and the file as it was.
void ExportarCaixaIntercambio(const QString& arquivo, int categoria,
                              const std::function<void(const QString&)>& mostrarTabela = {});

// Progress of a full-table export: each table with its row count, then the
// rows written so far of that table, page by page.
struct ProgressoTabelasIntercambio {
  std::function<void(const QString& tabela, long long total)> tabela;
  std::function<void(long long feitas)> linhas;
};

// Every row of each table (no mark), as a new file written whole (the old
// one stays until the new one is complete).  Tables missing from the
// database are left out.  The rows are read a page at a time.
void ExportarTabelasIntercambio(const QString& arquivo, const QStringList& tabelas,
                                const ProgressoTabelasIntercambio& progresso = {});
