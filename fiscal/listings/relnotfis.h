#pragma once
// TRelNotFis ("Relatório de Nota Fiscal"): the company's notes of a filter
// in a 132-column text report, one line per note with a column per active
// tax, the totals less returns and the Simples Nacional estimate.
#include <QString>

#include "fiscal/listings/selecao_relnotfis.h"
#include "foundation/ui/form.h"

class Consulta;
class QCheckBox;
class QLineEdit;
class QPushButton;
class tEditFind;
class tRelSof1;

class TRelNotFis : public TForm {
  Q_OBJECT
public:
  explicit TRelNotFis(QWidget* dono = nullptr);
  ~TRelNotFis() override;

  tEditFind* eDat;
  tEditFind* eCodCli;
  tEditFind* eCodCatCfo;
  QLineEdit* eCFO;
  QLineEdit* eMod;
  QCheckBox* cbEnt;
  QCheckBox* cbSai;
  QCheckBox* cbAut;
  QCheckBox* cbCan;
  QLineEdit* ePorSimNac;
  QPushButton* BitBtn1;

  void BitBtn1Click();

private:
  FiltroRelNotFis Filtro();
  void ImprimeSof();
  void CabecalhoSof(tRelSof1& r);

  std::unique_ptr<Consulta> q;
  SomasRelNotFis somas_;
  tRelSof1* RelSof1 = nullptr;
};
