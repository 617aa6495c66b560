#pragma once
// TmovBaiInsPro ("Baixar Produtos da Produção"): the inputs of a started
// production request consumed one by one.  Typing a reference lists the
// request's unconsumed lines of that product (the first product row of the
// reference) with the names of the lines above them; "&Confirmar" consumes
// the selected one by the quantity typed, and the dialog stays open for the
// next input.
#include <functional>

#include "foundation/ui/form.h"

class QLineEdit;
class QPushButton;
class QTableWidget;

class TmovBaiInsPro : public TForm {
  Q_OBJECT
public:
  explicit TmovBaiInsPro(QWidget* dono = nullptr);

  QLineEdit* eCodIns;
  QLineEdit* eMer;
  QLineEdit* eQuaRea;
  QTableWidget* sg;
  QPushButton* bCon;
  QPushButton* bCan;

  // The request, its grid (read for the lines to list) and what rebuilds it.
  void Preparar(int codPedPro, const QTableWidget* gradePedido, std::function<void()> reconstruir);
  void bConClick();

private:
  void BuscarInsumo();
  void Listar();

  int codPedPro_ = 0;
  int codMer_ = 0;
  const QTableWidget* gradePedido_ = nullptr;
  std::function<void()> reconstruir_;
};
