#pragma once
// trelRecado ("Relatório de Recados"): the notes left for customers about
// products they want, filtered by customer, product, the products of a
// purchase entry or of a supplier; printed, shown in a grid, and deleted
// one by one from it.  The purchase-entry register opens it with its
// entry's code.
#include <QString>
#include <QStringList>

#include "foundation/ui/form.h"

class Consulta;
class QComboBox;
class QLineEdit;
class QPushButton;
class TabelaMemoria;
class TDataSource;
class tDbGridNew;
class tRelSof1;

class trelRecado : public TForm {
  Q_OBJECT
public:
  explicit trelRecado(QWidget* dono = nullptr);

  QLineEdit *eCodCli, *eCli, *eCodMer, *eMer, *eCodMerc, *eCodPedEnt, *ePedEnt, *eCodFor, *eFor;
  QComboBox* ComboBoxOrd;
  QPushButton *Button1, *Button2;
  tDbGridNew* DBGrid1;
  Consulta* qRec;
  TabelaMemoria* tRec;
  TDataSource* dsRec;

  // "Consultar": the codes checked, then the notes printed and listed.
  void bImpClick();
  // "Apagar Recado": the grid's note, after the question.
  void Button2Click();

private:
  void ImprimeSof();
  void Cabecalho();
  // The where conditions of the notes; false when a supplier code is no
  // whole number.
  bool MontarCondicoes(class CondicoesRelatorio& c);

  QString sql;
  tRelSof1* relatorio_ = nullptr;
};
