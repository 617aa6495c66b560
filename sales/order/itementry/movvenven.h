#pragma once
// "Vendedores da Venda": the further sellers of a sale and their commission
// percentages (`venven`).  The sales form moves the panel pVenVen into its
// own window and calls AbrirVenda whenever its current sale changes.
#include "foundation/ui/form.h"

class Consulta;
class QFrame;
class QPushButton;
class TDataSource;
class TDBGrid;

class TmovVenVen : public TForm {
  Q_OBJECT
public:
  explicit TmovVenVen(QWidget* dono = nullptr);
  ~TmovVenVen() override;

  Consulta* tVenVen;
  TDataSource* dsVenVen;
  QFrame* pVenVen;
  TDBGrid* DBGrid1;
  QPushButton* bIns;
  QPushButton* bExc;

  // Shows the rows of that sale; a pending row is posted first.
  void AbrirVenda(int codPedSai);
  void Inserir();
  void Excluir();
  // Posts a pending insert or edit (also on closing).
  void Gravar();

private:
  int codPedSai_ = 0;
};
