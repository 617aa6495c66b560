#pragma once
// "Cliente Bloqueado": a user with the right CadPedSai.VenCliBlo releases a
// sale to a blocked customer by typing his login and password.  Closes with
// OK only for an explicit grant of that right.
#include "foundation/ui/form.h"

class QFrame;
class QLineEdit;
class QPushButton;

class TMovCliBlo : public TForm {
  Q_OBJECT
public:
  explicit TMovCliBlo(QWidget* dono = nullptr);

  QFrame* pSen;
  QLineEdit* eLog;
  QLineEdit* eSen;
  QPushButton* bOk;
  QPushButton* bCan;

  void Liberar();   // "&OK"
};
