#pragma once
// The customers' cheques a payment passes on: the automatic search for a
// combination that covers the amount without exceeding it, and the reading
// of a cheque reader's CMC-7 line.  Pure code: the payment assistant keeps
// the list, asks the questions and shows the result.
#include <QDate>
#include <QList>
#include <QString>
#include <functional>

#include "foundation/decimal.h"

struct ChequeSelecionavel {
  QDate datPre;
  Decimal vlr;
  bool sel = false;
};

struct RetornosSelecao {
  // The step of the improvement (1 = from the first cheque).
  std::function<void(int)> progresso;
  // Asked every 15 seconds of search with the amount still missing: true
  // to go on looking for a better combination.
  std::function<bool(Decimal)> continuar;
};

// Marks the cheques of cheques (in the list's order; ordered here by
// pre-date, keeping the list order among equal dates) whose pre-date lies
// in [de, ate] so that their sum never exceeds valor: first in order while
// they fit, then swapping a selected cheque for a dearer one while that
// lowers the amount still missing.  Every swap lowers it, so the search ends.
void SelecionarChequesAutomatico(QList<ChequeSelecionavel>& cheques, Decimal valor, const QDate& de, const QDate& ate,
                                 const RetornosSelecao& retornos = {});

// A cheque as a CMC-7 line names it: each field without its leading zeros;
// the account ends in "-" and its digit.
struct ChequeCmc7 {
  QString banco, agencia, numero, conta;
};
// False for a text that is not a 34-character line.
bool LerLinhaCmc7(const QString& linha, ChequeCmc7& cheque);
// The same cheque: each field compared without leading zeros or blanks and
// without regard to case.
bool MesmoChequeCmc7(const ChequeCmc7& lido, const ChequeCmc7& cheque);
QString SemZerosEsquerda(const QString& texto);
