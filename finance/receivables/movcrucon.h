#pragma once
// "Cruzamento de Contas": the payable instalments of the payable typed in
// "Cód Pagar:" (Enter lists them); OK offsets the receivable instalment
// CodParRec with the cheques passed on to the selected one
// (cruzamento_contas.h) and closes.
#include <QString>

#include "foundation/ui/form.h"

class Consulta;
class QLineEdit;
class QPushButton;
class TDataSource;
class TDBGrid;

class TmovCruCon : public TForm {
  Q_OBJECT
  Q_PROPERTY(QString CodParRec MEMBER CodParRec)
public:
  explicit TmovCruCon(QWidget* dono = nullptr);

  QString CodParRec;

  Consulta* tParPag;
  TDataSource* dsParPag;
  QLineEdit* eCodPag;   // "Cód Pagar:"
  TDBGrid* gParPag;
  QPushButton* BitBtn1;   // OK
  QPushButton* BitBtn2;   // "Cancelar"

  void FormShow();
  // Lists the instalments of the payable (0 lists none).
  void ListarParcelasPagar(int pagar);
  void BitBtn1Click();
};
