#pragma once
// "Pagamento de Parcela": the operator types a receivable's code, sees its
// customer and unpaid instalments and chooses the one received.
#include <QDate>
#include <QString>
#include <optional>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

struct ParcelaCaixa {
  long long Cod = 0;
  long long CodRec = 0;
  QDate DatVen;
  Decimal VlrPag, VlrDif;
};

class PagamentoParcelaCaixa : public TForm {
  Q_OBJECT
public:
  // numPar: the list shows the instalment's number (the desk register).
  PagamentoParcelaCaixa(QWidget* dono, bool numPar);

  // The instalment of the list's current row; none when nothing is listed.
  std::optional<ParcelaCaixa> Parcela() const;

  QLineEdit* eCodRec;
  QLabel* lFan;
  QTableWidget* gParcelas;
  QPushButton *bCon, *bCan;

private:
  void CodigoAlterado();
  bool numPar_;
};
