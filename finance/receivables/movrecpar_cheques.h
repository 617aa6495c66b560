#pragma once
// The cheques grid of the receipt forms (sgChe): 0 bank code (980 and above
// special; above 1000 money deposited in account code - 1000), 1 bank name,
// 2 agency, 3 issuer's account, 4 cheque number, 5 value, 6 good-for date,
// 7 issuer.  Titles live in the header; the grid starts with one empty row.
#include <QDate>
#include <QList>
#include <QString>

#include "foundation/decimal.h"

class QTableWidget;

void PrepararGradeChequesRec(QTableWidget* g);

// A cheque reader's CMC-7 line (34 characters) into the row: bank, agency,
// account "nnnnnn-d" and number.  False when the text is not such a line.
bool LerCmc7ChequeRec(QTableWidget* g, int linha, const QString& texto);

// The name of bank codigo (table banco), "não encontrado" when missing;
// empty for a text that is not a number.
QString NomeBancoChequeRec(const QString& codigo);

// Sum of column 5 of every row.
Decimal SomarChequesRec(const QTableWidget* g);

// Enter in the last column of the last row: the rows that cover what is
// still due.
struct ContextoChequesRec {
  Decimal devido;              // what the cheques must reach
  bool repetirPrimeiro = true; // the wizard repeats an even first cheque
  bool manterData = false;     // ManterDataCheque: the next date is the same
  // GerarChequeAutomatico: the due dates and values of the instalments.
  QList<QDate> vencimentos;
  QList<Decimal> valores;
};
enum class FimChequesRec { NovaLinha, Proximo, ContaTroco };
FimChequesRec CompletarChequesRec(QTableWidget* g, int linhaAtual, const ContextoChequesRec& c);

// The saved cheques file: one line per row, every cell followed by a tab,
// UTF-8, written whole and readable only by the owner and the group.
bool GravarGradeArquivo(const QTableWidget* g, const QString& arquivo);
bool CarregarGradeArquivo(QTableWidget* g, const QString& arquivo);
QString ArquivoChequesUsuarioRec();
