#pragma once
// The instalment plan of a payment condition, without widgets: the rows of a
// condition (its day lines, or the days typed as "30/60/90"), their due
// dates and values, the rounding by ConPagArr with the remainder on the
// first or last row, and the checks made when the plan is confirmed.  The
// dialog TmovConPag holds the widgets; everything it decides lives here.
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "foundation/decimal.h"

// One day line of a condition (`ConPagDe`).
struct LinhaDiaCondicao {
  int Dia = 0;
  Decimal Por;      // percent of the net value
  Decimal PorImp;   // percent of the taxes
};

// One row of the plan (`cdsPar`).  CodBan: 999 cash, 1..998 a cheque of that
// bank, 0 (or empty) on credit.
struct LinhaPlano {
  int CodConPag = 0;
  std::optional<int> Dia;   // empty: a row without days (the difference row)
  Decimal Por;
  Decimal PorImp;
  int CodBan = 0;
  QString Age, Con, Che, Emi, NumBlo;
  QDate DatVen;
  Decimal ValPar;
  Decimal ValImp;
  int codCat = 0;
  int DiaOuZero() const { return Dia.value_or(0); }
  bool Dinheiro() const { return CodBan == 999; }
  bool Cheque() const { return CodBan >= 1 && CodBan <= 998; }
};

// What the plan of one condition needs.
struct EntradaPlano {
  int CodConPag = 0;
  QString texto;                        // "30/60/90", used when linhas is empty
  std::vector<LinhaDiaCondicao> linhas; // the condition's day lines
  Decimal ValLiq;                       // net value of the condition
  Decimal ValImp;                       // taxes to spread
  QDate base;                           // the dialog's DatVen
  int ConPagArr = 0;                    // 1 one decimal, 2 whole units, else two
  bool ConPagArrIni = false;            // remainder on the first row
  bool NaoMesCom = false;               // days always counted as days
  QString Emi;                          // default emitter (vCli)
  int CodCatPad = 0;
};

// The values of a condition of the list.
struct ValoresCondicao {
  Decimal ValTot, ValImp, ValPorDes, ValLiq;
};
ValoresCondicao CalcularValoresCondicao(Decimal ValBru, Decimal Por, Decimal ValImp, Decimal PorDes, Decimal ValDes,
                                        Decimal ValCreCli);

// The due date of a row: base + dias, or, for a multiple of 30 counted in
// months, dias / 30 steps of the length of the month the date lies in.
QDate VencimentoPorDias(const QDate& base, int dias, bool naoMesCom);
// Rounds to 1/precisao (100, 10 or 1), halves to the even neighbour.
Decimal ArredondarParaPar(Decimal valor, int precisao);
int PrecisaoConPagArr(int conPagArr);

// The rows of a condition, valued, dated and rounded.
std::vector<LinhaPlano> MontarPlanoCondicao(const EntradaPlano& e);

// ---- Checks on confirmation -------------------------------------------------

struct RecusaPlano {
  QString titulo, texto;
};

// Which cheque fields the data dictionary marks as required.
struct ChequeObrigatorio {
  bool Age = false, Con = false, Ch = false;
};

// Check 1 (sales only): cash rows due later and incomplete cheques; a row
// with no days, no value and no bank becomes a cash row.
std::optional<RecusaPlano> ConferirLinhasVenda(std::vector<LinhaPlano>& plano, const ChequeObrigatorio& obrigatorio);
// Check 3: the first row past the day limit.
std::optional<RecusaPlano> ConferirLimiteDias(const std::vector<LinhaPlano>& plano, int limite);

// One band of the average-term limit: totals above ini and up to fin may
// have an average term of at most val days.
struct TPagMedio {
  Decimal ini, fin, val;
};
std::vector<TPagMedio> LerFaixasPrazoMedio(const QString& texto);
// Check 4: the average term of the plan against the band of ValTot.
std::optional<RecusaPlano> ConferirPrazoMedio(const std::vector<LinhaPlano>& plano, Decimal ValBru, Decimal ValTot,
                                              const std::vector<TPagMedio>& faixas);
// Check 6: the cash rows become one, the first, with their sum.
void JuntarLinhasDinheiro(std::vector<LinhaPlano>& plano);
