#pragma once
// "Emitir nota....": the sales orders not yet invoiced whose customer exists
// and has a city, from the last code minus 500 on, in the order the user
// chose (remembered per user, as is the delivery-load filter).  The caller
// walks the grid's selected rows and reads CodPed of each after OK; the
// current order's items are in qIte1.
#include <QString>

#include "foundation/ui/form.h"

class Consulta;
class QComboBox;
class QLineEdit;
class QPushButton;
class TDataSource;
class TDBGrid;

class Tfind_pedido : public TForm {
  Q_OBJECT
public:
  explicit Tfind_pedido(QWidget* dono = nullptr);

  Consulta* qPed;
  Consulta* qIte1;
  TDataSource* dsPed;
  TDataSource* dsIte1;
  TDBGrid* DBGrid1;
  TDBGrid* DBGrid2;
  QLineEdit* Edit1;
  QLineEdit* eRom;
  QComboBox* eOrd;
  QPushButton* bOk;
  QPushButton* bCan;

  // The lower bound of the codes offered (the last code minus 500).
  int CodigoInicial() const { return codigoInicial_; }
  // Reopens the list with the chosen order and load.
  void Reabrir();
  // Enter in "Cad.Nota:": a code moves to that order; an empty edit confirms.
  void EnterCodigo();

private:
  void AbrirItens();
  QString sqlGuardado_;
  int codigoInicial_ = 0;
};
