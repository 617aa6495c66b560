#pragma once
// trelDevCom ("Relatório de Devolução de Compras"): one line per purchase
// return with its supplier, the quantity of its items that pass the section
// and product filters and its whole value, then the totals, as an 80-column
// text report on \ini\relDevCom.ini.
#include <QString>

#include "foundation/ui/form.h"

class Consulta;
class QPushButton;
class tEditFind;
class tRelSof1;

class trelDevCom : public TForm {
  Q_OBJECT
public:
  explicit trelDevCom(QWidget* dono = nullptr);

  Consulta* q;
  tEditFind *eCodCat, *eCodSecMer, *eCodMer, *eCodFor, *eDatIni;
  QPushButton* bImp;

  // "Consultar": nothing at all when no return matches.
  void bImpClick();

private:
  void Cabecalho();
  void ImprimeSof();

  QString sql;
  tRelSof1* relatorio_ = nullptr;
};
