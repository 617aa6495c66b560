#pragma once
// The issued cheques report TRelCheEmi ("Relatório de Cheque Emitido"): the
// company's own cheques with the supplier whose payables each one paid and,
// on request, the instalments it paid, printed as direct text through the
// report engine (\ini\RelCheEmi.ini).
#include <QStringList>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class Consulta;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class tEditFind;
class tRelSof1;

class TRelCheEmi : public TForm {
  Q_OBJECT
public:
  explicit TRelCheEmi(QWidget* dono = nullptr);
  ~TRelCheEmi() override;

  QStringList sql;   // the query's text as designed
  Consulta* q;
  Consulta* qHis;    // the instalments one cheque paid
  QLineEdit *eCodCc, *eCodBan, *eCc;
  tEditFind *eFor, *eEmi, *ePre;
  QCheckBox *cbCarteira, *cbCompensado, *cbHis;
  QListWidget* lbOrd;
  QPushButton *bSobe, *bDesce, *bConsultar;

  void ConsultarClick();

private:
  void MontarConsulta();
  void Cabecalho(tRelSof1& r);
  void Linha(tRelSof1& r);
  void Historico(tRelSof1& r);
  void Fim(tRelSof1& r);
  Decimal total_;
};
