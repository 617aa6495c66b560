#pragma once
// Data-aware check box.  A Boolean field is checked when true; any other
// field when its text equals ValueChecked (without regard to case; a list
// "S;Sim" accepts each item, the first is written).  A click writes at once:
// true/false, or ValueChecked/ValueUnchecked.
#include <QCheckBox>

#include "foundation/ui/datalink.h"

class TDBCheckBox : public QCheckBox, public TControleDeCampo {
  Q_OBJECT
public:
  explicit TDBCheckBox(QWidget* pai = nullptr);

  QString ValueChecked = QStringLiteral("True");
  QString ValueUnchecked = QStringLiteral("False");

protected:
  void nextCheckState() override;

private:
  void Mostrar();
  void Gravar();
};
