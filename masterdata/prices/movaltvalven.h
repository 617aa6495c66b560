#pragma once
// "Alterar Valor de venda e Custo dos Produtos.": sale and cost prices from
// the weight written in each product's supplier description, times the
// typed indexes, for the sections and sub-sections listed.
#include "foundation/ui/form.h"

class QLineEdit;
class QPushButton;

class TmovAltValVen : public TForm {
  Q_OBJECT
public:
  explicit TmovAltValVen(QWidget* dono = nullptr);

  QLineEdit *eSec, *eSubSec, *eIndVen, *eIndCus;
  QPushButton* bExe;

  void bExeClick();
};
