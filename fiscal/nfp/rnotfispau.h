#pragma once
// TNotFisPau ("Nota Fiscal Paulista"): makes the CAT 52 file of the fiscal
// printer's coupons (by coupon number or by date) and sends it to the
// state's service, as a normal send or as a rectification, or asks how a
// sent file was processed by its protocol.  The label at the top opens the
// state portal's login page: \ini\config.ini, section "NotaFiscalPaulista",
// key "Portal" (the site's address).
#include <QString>

#include "foundation/ui/form.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class TAcessoNFP;
class TRadioGroup;

class TNotFisPau : public TForm {
  Q_OBJECT
public:
  explicit TNotFisPau(QWidget* dono = nullptr);

  QString DatArq;   // the day of the last file's name, ddmmyyyy
  QString NomArq;   // the last file made or sent

  QTabWidget* PageControl1;
  QLabel* lSite;
  QComboBox* cmbModeloECF;
  QLineEdit* eNumECF;
  QRadioButton* rdbCOO;
  QRadioButton* rdbData;
  QGroupBox* gbSel;
  QLabel* lIni;
  QLabel* lFin;
  QLineEdit* txtCOOInicial;
  QLineEdit* txtCOOFinal;
  QDateEdit* dtpDataInicial;
  QDateEdit* dtpDataFinal;
  QLineEdit* txtRazao;
  QLineEdit* txtEndereco;
  QLineEdit* eCgcEmiNotFisPau;
  QLineEdit* eInsEst;
  QProgressBar* ProgressBar1;
  QPushButton* bGerNotFisPau;
  QLineEdit* eUsuNotFisPau;
  QLineEdit* eSenUsuNotFisPau;
  TRadioGroup* rgPerUsu;
  TRadioGroup* rgTipEnv;
  TRadioGroup* rgFin;
  QPlainTextEdit* mObs;
  QLineEdit* eCamArqEnv;
  QToolButton* SpeedButton1;
  QPushButton* Post;
  QLineEdit* eProCon;
  QPushButton* bConNotFisPau;
  QPlainTextEdit* tmRes;
  QPushButton* bSair;

  void cmbModeloECFChange();
  void AtualizarModo();
  void bGerNotFisPauClick();
  void SpeedButton1Click();
  void PostClick();
  void bConNotFisPauClick();
  void AbrirPortal();

private:
  void PrepararCliente(TAcessoNFP& cliente) const;
  void RestaurarObservacoes();
  void SalvarObservacoes();
};
