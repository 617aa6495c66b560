#pragma once
// The time study of a product's operation: its elements (`DetOpe`) and
// their measurements (`MedTem`).  An element's average follows its
// measurements at once; the study's time is written into the operation
// only when the person confirms it.
#include <QString>
#include <QTime>
#include <vector>

#include "foundation/decimal.h"

namespace composicao {

struct ElementoEstudo {
  int cod = 0;
  QString descricao;
  QTime media;   // invalid: no measurement
};
struct MedicaoEstudo {
  int cod = 0;
  QTime tempo;
};

std::vector<ElementoEstudo> LerElementos(int codOpeProMer);
int InserirElemento(int codOpeProMer, const QString& descricao);
void AlterarElemento(int cod, const QString& descricao);
// The element and its measurements.
void ExcluirElemento(int cod);

std::vector<MedicaoEstudo> LerMedicoes(int codDetOpe);
// cod 0 inserts; returns the measurement's key.  The element's average is
// recomputed.
int GravarMedicao(int codDetOpe, int cod, const QTime& tempo);
void ExcluirMedicao(int codDetOpe, int cod);

// The operation's time from its study, in hours.
Decimal TempoDaOperacaoEstudada(int codOpeProMer);

}  // namespace composicao
