#pragma once
// "Prorrogar parcela": postpones the instalments of Contas (codes separated
// by ",") to one new date, showing what accrues up to it; "&Concluir"
// writes the new date and total (prorrogacao_parcelas.h).
//
// Callers set Contas and show it modally.  The bank-return import runs it
// without showing it: Contas, FormShow(), the text of eDatPro, then
// ConcluirClick().
#include <QString>

#include "foundation/ui/form.h"

class QLineEdit;
class QPushButton;
class QTableWidget;

class TmovDatPro : public TForm {
  Q_OBJECT
  Q_PROPERTY(QString Contas MEMBER Contas)
public:
  explicit TmovDatPro(QWidget* dono = nullptr);

  QString Contas;

  QLineEdit* eDatPro;         // "Data Prorrogação:"
  QTableWidget* sgParcelas;   // "Parc", "Valor", "Juros", "Total", due date, code
  QLineEdit* eTotPar;         // "Total das Parcelas:"
  QPushButton* Concluir;
  QPushButton* Cancelar;

  Q_INVOKABLE void FormShow();
  Q_INVOKABLE void ConcluirClick();

private:
  void Recalcular();
  void CelulaEditada(int linha, int coluna);
  void Totalizar();
  bool preenchendo_ = false;
};
