#pragma once
// The invoicing panel "pFat" of the documents invoiced through an invoice
// request (consignment movements, material requisitions): exit date and
// time, operation (CFOP category) or CFOP, and the nature of the
// operation, which follows the code typed.
#include <QString>

class QFrame;
class QLineEdit;
class QWidget;

struct PainelFaturamento {
  QFrame* pFat = nullptr;
  QLineEdit *eDatSai = nullptr, *eHorSai = nullptr, *eCodCatCfo = nullptr, *eCodCfo = nullptr, *eNatOpe = nullptr;
};

// The hidden panel on dono, its buttons ending the dialog that shows it.
PainelFaturamento CriarPainelFaturamento(QWidget* dono);

// The nature of the operation from the code just typed: an operation code
// (or a one-character CFOP) names its operation, a CFOP its description.
void AtualizarNaturezaOperacao(const PainelFaturamento& painel, QLineEdit* mudado);

// Today and now in the panel, then shown modally as legenda; true on confirm.
bool ExibirPainelFaturamento(const PainelFaturamento& painel, const QString& legenda);
