#pragma once
// The dotted chart-of-accounts code ("1", "1.2", "1.2.05"): its level, its
// parent's code, and its nature ("D" debit, "C" credit, empty for either),
// the one of the top-level entry its code starts with, the part before the
// first point.  The tree of the register follows the codes in code order.
#include <QString>
#include <vector>

QString RaizCodigoPlano(const QString& codSeq);
// The number of segments: one taken, the text cut after its first point,
// until nothing is left ("1." is level 1, "" level 0).
int NivelPlanoContas(const QString& codSeq);
// The text before the last point; empty for a code without one.
QString CodigoPaiPlanoContas(const QString& codSeq);
// The nature of the account whose dotted code is codSeq, read from its
// top-level entry (its own row when the code has no point).
QString NaturezaPlano(const QString& codSeq);
// Kinds 2 (payable) and 4 (purchase entry) take debit accounts, kind 3
// (receivable) credit accounts; an empty nature fits every kind.
bool NaturezaCabeNoMovimento(int tipMov, const QString& natureza);

// One account as the tree reads it, in code order.
struct LinhaArvorePlano {
  QString codSeq;
  int codPai = 0;     // `CodPlaCon`, 0 when empty
  bool ativo = true;
};
// One node of the tree: the row it shows and its parent node (an index into
// the same list, -1 at the top), in the order the nodes are added.
struct NoArvore {
  int linha = 0;
  int pai = -1;
};
// The strict walk of the codes: a top entry is an active level-1 row
// without a parent; the rows that follow it down the levels hang under the
// last node added at the level above, and a row whose level skips a step
// ends its branch (with 1, 1.1.1 and 1.2, 1.2 is not shown).  The children
// of a deleted row go under the node added before it at that level, or to
// the top when there is none.
std::vector<NoArvore> ArvorePlanoContas(const std::vector<LinhaArvorePlano>& linhas);
