#pragma once
// "Relatório de Log": the operation log — who changed, deleted or reversed
// which receivable, payable or instalment, when, where and why — filtered by
// date, movement and operation, as a 132-column text report.
#include "foundation/ui/form.h"

class Consulta;
class QCheckBox;
class QComboBox;
class QPushButton;
class tEditFind;
class tRelSof1;

class TRelLog : public TForm {
  Q_OBJECT
public:
  explicit TRelLog(QWidget* dono = nullptr);

  Consulta* q;
  tEditFind* eDat;
  QComboBox* cbTipMov;
  QCheckBox *cbOpeExcl, *cbOpeEst, *cbOpeAlt;
  QPushButton* bConsultar;

  void ConsultarClick();

private:
  QStringList Condicoes() const;
  QStringList Filtros() const;
  void Cabecalho();
  void ImprimeSof();

  QString sqlLog;
  tRelSof1* relatorio_ = nullptr;
};
