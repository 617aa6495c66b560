#pragma once
// The allocation of one movement over the chart of accounts as the dialog
// edits it: rows held in memory, summed, drawn as a tree and written back in
// one transaction.
#include <QList>
#include <QMap>
#include <QString>

#include "foundation/decimal.h"

class QTreeWidget;

struct LinhaRateio {
  int codPlaCon = 0;
  QString codCenCus;    // the typed texts: empty for none
  QString codPedSai;
  int codEtaPro = 0;    // 0: none
  Decimal val;
  QString nomeCenCus;   // for the tree
};

struct ContaPlano {
  QString codSeq;
  QString nome;
  int pai = 0;          // below 1: a top-level entry
};

// Same account, cost centre and sale (the typed texts) already there.
bool RateioRepetido(const QList<LinhaRateio>& linhas, const LinhaRateio& nova);
// Each value rounded to four decimals, then added.
Decimal SomarRateio(const QList<LinhaRateio>& linhas);
// One root per cost centre in order of first appearance, each account under
// its parents; rows without cost centre at root level.  Every node expanded.
void PreencherArvore(QTreeWidget* arvore, const QList<LinhaRateio>& linhas, const QMap<int, ContaPlano>& contas);
// The entries named by the rows and all their parents.
QMap<int, ContaPlano> ContasDoRateio(const QList<LinhaRateio>& linhas);

// The movement's rows as stored.
QList<LinhaRateio> LerRateio(int tipMov, int codMov);
// Replaces the movement's rows by linhas in one transaction, under a lock on
// the movement so that two workstations never interleave.  A payable's (2)
// or receivable's (3) split is refused (false, nothing written) when its
// instalments, locked, no longer add up to valorMovimento, the total the
// split was made for.
bool GravarRateio(int tipMov, int codMov, const QDate& data, const QList<LinhaRateio>& linhas,
                  const Decimal& valorMovimento);
