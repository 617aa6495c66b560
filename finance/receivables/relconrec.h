#pragma once
// "Relatório de Contas a Receber": the receivables issued in a period, one
// line per source instalment (an instalment together with those split from
// it by partial payments), in direct text with a grand total.  The report
// reads only: an instalment without an origin is its own group.
#include <QString>

#include "foundation/ui/form.h"

class Consulta;
class QLineEdit;
class QPushButton;
class tRelSof1;

class TRelConRec : public TForm {
  Q_OBJECT
public:
  explicit TRelConRec(QWidget* dono = nullptr);

  QString sql;   // the query's text as created, "where1" marking the filter
  Consulta* q;
  QLineEdit *eDatIni, *eDatFin;
  QPushButton* bPes;

  void Pesquisar();

private:
  void ImprimeSof();
  void CabecalhoSof(tRelSof1& r);
  tRelSof1* RelSof1 = nullptr;
};
