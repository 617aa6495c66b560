#pragma once
// The program's data-aware radio group: the plain one with its codes and
// texts given as a dictionary ".DisplayText" value ("0,1|Não,Sim": codes
// before "|", texts after it).  One column per item; the width fits the
// widest text.
#include "foundation/ui/dbradiogroup.h"

class tDbRadioGroupNew : public TDBRadioGroup {
  Q_OBJECT
public:
  explicit tDbRadioGroupNew(QWidget* pai = nullptr);

  // Values from the codes, Items from the texts, Columns = number of items,
  // width = columns x (widest text + 20) + 18.  False (nothing changed) when
  // the text holds no "|".
  bool DefinirPorTexto(const QString& displayText);
};
