#pragma once
// "Inserindo Produtos": which products the price-table form adds, by
// references (commas and "ate" ranges), section, sub-section and brand;
// each code shows its name beside it.
#include "foundation/ui/form.h"
#include "masterdata/prices/tabela_preco.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TmovInsTabPre : public TForm {
  Q_OBJECT
public:
  explicit TmovInsTabPre(QWidget* dono = nullptr);

  QLineEdit *eRef, *eCodSec, *eCodSubSec, *eCodMar;
  QLabel *lSec, *lSubSec, *lMar;
  QPushButton *bOk, *bCan;

  // The selection typed (an empty code: no condition).
  FiltroProdutosTabela Filtro() const;
};
