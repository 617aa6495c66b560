#pragma once
// "Relatório de Mercadorias Dependentes": for one input, every product whose
// composition uses it and, level by level, the products that use those, as
// an indented tree with each composition line's operation and quantity.
#include "foundation/ui/form.h"

class QLineEdit;
class QPushButton;
class tEditFind;
class tRelSof1;

class TRelMerDep : public TForm {
  Q_OBJECT
public:
  explicit TRelMerDep(QWidget* dono = nullptr);
  ~TRelMerDep() override;

  tEditFind* eCodMer;  // "Insumo:"
  QLineEdit* eNiv;     // "Até Nível:"
  QPushButton* bPes;   // "Pesquisar"

  void bPesClick();

private:
  void Imprimir();
  void Cabecalho();

  int codMer_ = 0;
  QString nomeMer_;
  tRelSof1* relatorio_ = nullptr;
};
