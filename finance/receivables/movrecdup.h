#pragma once
// "Receber Duplicatas": one instalment found by its receivable (or by the
// customer and the document) and its number, with today's interest, then
// received through the receipt form.
#include <QDate>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class tmovRecDup : public TForm {
  Q_OBJECT
public:
  explicit tmovRecDup(QWidget* dono = nullptr);

  QRadioButton* rbConta;      // "Nº Co&nta"
  QRadioButton* rbDocumento;  // "Nº &Documento / Cliente"
  QLabel* lCodRec;
  QLineEdit* eCodRec;
  QLineEdit* eNumPar;
  QLineEdit* eCodCli;
  QLineEdit* eFan;
  QLineEdit* eVlrPag;
  QLineEdit* eDatVen;
  QLineEdit* eValJur;
  QLineEdit* eValTot;
  QPushButton* BitBtn1;   // "&Confirmar"
  QPushButton* BitBtn2;   // "Recib&o"
  QPushButton* bCancelar;

  // The instalment found by the typed fields (0 when none).
  long long Parcela() const { return parcela_; }
  void juro();

private:
  void Buscar();
  void rgTipClick();
  void BitBtn1Click();
  long long parcela_ = 0;
  QDate vencimento_;
  Decimal valor_;
};
