#pragma once
// The values grid of the receipt forms (sgValPag): one row per instalment
// being received, saying what is due on the payment date.  The posting
// (ReceberContas) reads it as its input, so its column layout is fixed:
//   0 instalment code (hidden), 1 receivable, 2 instalment number,
//   3 due date, 4 original value, 5 late charges (negative: a discount),
//   6 total, 7 value paid, 8 difference (paid - total), 9 due date of a new
//   instalment for the remainder.
// Titles live in the header, so every row is a data row.  Only columns 5,
// 7 and 9 are typed in (5 not while the charges are locked).
//
// The charge of one row is computed apart from the grid (CalcularEncargo*),
// so both forms and their tests see the same rules:
//   wizard:        interest and fine from the due date (from the origin's
//                  payment date, without fine, for the remainder of a
//                  partial payment) + IGPM + INPC once the series has gone
//                  past the correction grace; a stored difference wins.
//   single screen: also the origin chain as the fine base, the early-payment
//                  discount, the due-date floor and the collector's fee.
#include <QDate>
#include <QString>
#include <functional>
#include <optional>

#include "foundation/decimal.h"

class QTableWidget;

// An instalment as the grid reads it.
struct ParcelaGradeRec {
  long long cod = 0, codRec = 0, codParOri = 0;
  QString numPar;
  QDate datVen, datPag;
  Decimal vlrPag, vlrDif, valDifParPar;
};

// Finds an instalment by code (nullopt when missing).
using BuscaParcelaRec = std::function<std::optional<ParcelaGradeRec>(long long)>;

// What the origins of an instalment say about its charges.
struct OrigemEncargoRec {
  bool resto = false;      // the remainder of a partial payment: no fine
  QDate inicio;            // interest runs from here
  Decimal baseMulta;       // 0: the fine is on the instalment's value
};

// The wizard's reading: the origin alone.
OrigemEncargoRec OrigemEncargoAssistente(const ParcelaGradeRec& p, const BuscaParcelaRec& busca);
// The single screen's reading: the origin, then the chain up to its first
// instalment (the fine base); a walk stops at an instalment already seen.
OrigemEncargoRec OrigemEncargoTelaUnica(const ParcelaGradeRec& p, const BuscaParcelaRec& busca);

// The discount for paying before the due date at the monthly rate taxa (a
// fraction): V / (1 + taxa)^n - V to the cent, n in whole months of
// 30.4375 days when at least one, else days / 30.
Decimal DescontoAntecipacao(Decimal valor, const QDate& pagamento, const QDate& vencimento, double taxa);

// The correction switch of one grid build (the wizard's own).
struct SerieCorrecaoRec {
  bool ligada = false;
};

// The charge of a row before a stored difference and rounding.
Decimal CalcularEncargoAssistente(const ParcelaGradeRec& p, const OrigemEncargoRec& o, const QDate& pagamento,
                                  SerieCorrecaoRec& serie);
Decimal CalcularEncargoTelaUnica(const ParcelaGradeRec& p, const OrigemEncargoRec& o, const QDate& pagamento,
                                 double taxaDesconto);

// The earliest due date a single-screen build accepts (3 October 1954).
QDate VencimentoMinimoRec();

// --- the grid ---

enum class VarianteGradeRec { Assistente, TelaUnica };

struct ResultadoGradeRec {
  Decimal vlr;           // sum of the original values
  Decimal vlrTotJur;     // sum of the charges
  Decimal totalCobrado;  // vlr + vlrTotJur
  bool travarJuro = false;
  bool erroVencimento = false;   // single screen: a due date before the floor
  QString cliente = QStringLiteral("Não encontrado");
};

// Columns, titles and widths.
void PrepararGradeValoresRec(QTableWidget* g);

// Rebuilds the grid from the "|"-separated codes and the payment date.  A
// missing code shows "Base de Dados Danificada" and ends silently (the rows
// built so far stay).
ResultadoGradeRec MontarGradeValoresRec(QTableWidget* g, const QString& contas, const QDate& pagamento,
                                        VarianteGradeRec variante, double taxaDesconto = 0);

// After the text of cell (linha, coluna) changed: the empty date mask is
// cleared, the total follows the charge, the difference the paid value.
void EditarGradeValoresRec(QTableWidget* g, int linha, int coluna);

// The sums the footers show.
struct TotaisGradeRec {
  Decimal total;     // columns 4 + 5
  Decimal recebido;  // column 7
};
TotaisGradeRec SomarGradeValoresRec(const QTableWidget* g);

// "%10n" and the like: a money value right-aligned in largura characters.
QString FormatoValorRec(Decimal v, int largura);
