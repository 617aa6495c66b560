#pragma once
// tcadCC ("Cadastro de Conta Corrente"): the company's bank accounts (`CC`)
// and, per account, its collection wallets (`CarCobCc`), checked by each
// bank's rules before they are stored.  Saving an account makes sure its
// own rights and its bank row exist; "Movimento > Alterar Conta" fills the
// account and a new wallet from the typeable line of one of the bank's slips.
#include "foundation/geral/componentes_cadastro.h"
#include "foundation/ui/form.h"

class QAction;
class QFrame;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class Tabela;
class TDataSet;
class TDataSource;
class TDBEdit;
class TDBGrid;
class TField;

class tcadCC : public TForm, public ComponentesCadastro {
  Q_OBJECT
public:
  explicit tcadCC(QWidget* dono = nullptr);

  Tabela* p;
  TDataSource* dsp;
  Tabela* tCarCobCc;
  TDataSource* dsCarCobCc;
  QWidget* pDet;
  QTabWidget* pgCC;
  QWidget* tsCed;
  QWidget* tsCar;
  QWidget* tsRem;
  TDBEdit* eCodBan;
  QLineEdit* eBan;
  TDBEdit* eAge;
  TDBEdit* DBEdit3;   // "Nº Conta:"
  TDBEdit* eSal;
  TDBEdit* eSalBlo;
  QLineEdit* eCat;
  TDBEdit* ePasArqRem;
  TDBEdit* eSeqArqRem;
  TDBEdit* ePadCNA;
  TDBGrid* DBGrid1;
  QFrame* pSalGer;
  QLineEdit* eSalGer;
  TDBGrid* gCar;
  QPushButton* SpeedButton7;   // "I&nserir" a wallet
  QPushButton* SpeedButton8;   // "Excl&uir" a wallet: always refused
  QPushButton* bPasArq;
  QAction* AlterarConta1;

  // The remittance folder: true when empty or an existing folder; otherwise
  // the tab and the message, and false.
  bool PasArqRem(const QString& pasta);
  void bPasArqClick();
  void SpeedButton7Click();
  void SpeedButton8Click();
  void AlterarConta1Click();

protected:
  bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
  // The account (cadcc.cpp).
  void PrepararConta();
  void AntesDeGravarConta();
  void DepoisDeGravarConta();
  void AntesDeAlterarConta();
  void NovaConta();
  void TravarSaldos();
  void TravarDadosBancarios(bool travar);
  void MostrarNomes();
  void FormatarSaldos();
  void MostrarSaldoGeral();
  void EstadoDaConta();
  void ExibirLista();
  bool ContaTemCarteiras() const;
  void TestarInteiroCadastro(const TField& campo, const QString& rotulo, QWidget* controle);
  void Recusar(QWidget* aba, QWidget* foco, const QString& titulo, const QString& texto, int figura);

  // The wallets (cadcc_carteiras.cpp).
  void PrepararCarteiras();
  void MostrarCarteiras();
  void AntesDeInserirCarteira();
  void AntesDeAlterarCarteira();
  void AntesDeGravarCarteira();
  void TravarCarteira(bool homologada);

  QAction* alterar_ = nullptr;
};
