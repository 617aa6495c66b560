#pragma once
// The CFOP register, tcadCFO ("Cadastro de CFO") on `CFO`: the operation's
// header and, below, its tax rules (`ConImp`): the product classes the
// CFOP keeps rules for (`ClaFisCfo`), the taxes and the billing types to
// choose from, and the rules of the chosen class and tax per state.
// "Duplicar Configuração" copies the rules of one class to another.
#include <QHash>
#include <QString>

#include "foundation/ui/form.h"

class Consulta;
class QAction;
class QFrame;
class QLineEdit;
class QMenuBar;
class QPushButton;
class Tabela;
class TDataSource;
class TDBCheckBox;
class TDBEdit;
class TDBGrid;
class TDBMemo;
class TDBRadioGroup;
class tNavigatorNew;

class tcadCFO : public TForm {
  Q_OBJECT
public:
  explicit tcadCFO(QWidget* dono = nullptr);

  Tabela* p;
  TDataSource* dsp;
  Consulta* qClaFisCfo;
  TDataSource* dsClaFisCfo;
  Consulta* qImp;
  TDataSource* dsImp;
  Consulta* qTipCliFat;
  TDataSource* dsTipCliFat;
  Tabela* tConImp;
  TDataSource* dsConImp;
  QMenuBar* MainMenu1;
  QAction* Lista1;
  QAction* DuplicarConfigurao1;
  tNavigatorNew* nav;
  QFrame* pDad;
  TDBEdit* eCFO;
  TDBEdit* eCodCatCfo;
  QLineEdit* eCatCfo;
  TDBRadioGroup* rgTipMovFis;
  QLineEdit* eCodClaFis;
  TDBGrid* DBGrid2;
  TDBGrid* DBGrid3;
  TDBGrid* DBGrid4;
  TDBGrid* DBGrid5;
  TDBMemo* eObs;
  QPushButton* bInsCla;
  QPushButton* bExcCla;
  QPushButton* bInsReg;
  QPushButton* bExcReg;
  TDBGrid* DBGrid1;
  QFrame* pDup;
  QLineEdit* eClaFisOri;
  QLineEdit* eClaFisDes;
  QLineEdit* eCodImpDup;
  QPushButton* bOkDup;
  QPushButton* bCanDup;

  void bInsClaClick();
  void bExcClaClick();
  void bInsRegClick();
  void bExcRegClick();
  void DuplicarConfiguracao();
  // The rule list of the CFOP shown, narrowed to the chosen class and tax.
  void FiltrarRegras();

private:
  void CriarDados();
  void LigarEventos();
  void MostrarCfop();
  void PrepararRegras();
  void ConferirRegra();
  void ConferirConfiguracao();
  QString CfopAtual() const;

  QHash<int, QString> nomesImpostos_;
  QHash<QString, QString> nomesClasses_;
};
