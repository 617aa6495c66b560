#pragma once
// "Informar Tabela de Preços": the price table and the readjust percentage
// a document's item entry uses.  No behaviour of its own: on OK the caller
// reads eCodTabPre's text and converts ePorRea.
#include "foundation/ui/form.h"

class QLineEdit;
class QPushButton;
class tEditFind;

class TmovSolTab : public TForm {
  Q_OBJECT
public:
  explicit TmovSolTab(QWidget* dono = nullptr);

  tEditFind* eCodTabPre;
  QLineEdit* ePorRea;
  QPushButton* bCon;
  QPushButton* bCan;
};
