#pragma once
// "Fluxo de Produção": on screen, per reference and colour, the pieces of
// each size that the stage transfers have put into each production cell
// (fluxo_producao.h).  It has no printout.
#include "foundation/ui/form.h"

class QLineEdit;
class QPushButton;
class QTableWidget;

class trelFluPro : public TForm {
  Q_OBJECT
public:
  explicit trelFluPro(QWidget* dono = nullptr);

  QLineEdit *eNumCor, *eCodMer;
  QPushButton *Button1, *bImp;
  QTableWidget* sgTem;

  void Button1Click();
  void bImpClick();

private:
  void PrepararGrade(const QStringList& tamanhos);
};
