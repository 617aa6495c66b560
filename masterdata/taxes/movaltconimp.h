#pragma once
// TMovAltConImp ("Alterar Configuração de Imposto"): the tax of one item of
// a document.  With GraConImp 1 it keeps the tax rule (`ConImp`) of the
// item's CFOP, tax, product class, state and billing type ("InsImpIte",
// "Alt", "Exc"; for IPI the CFOP's `DesIpi` and the reference's `PorIpi`);
// with GraConImp 0 it only computes base and value, which the caller reads
// from its fields after an OK.  The caller fills the fields, shows it
// modally and frees it.
#include <QString>

#include "foundation/ui/form.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class TRadioGroup;
class tEditFind;

// 1: the dialog writes the rule; 0: it only collects the values.  Set by
// the caller before it creates the dialog.
extern int GraConImp;

class TMovAltConImp : public TForm {
  Q_OBJECT
public:
  explicit TMovAltConImp(QWidget* dono = nullptr);

  QString Ope;        // "InsImpIte", "Alt", "Exc" or empty
  QString vCodBar;    // the item's reference, for an IPI rate
  bool vAltValBas = false;

  QLineEdit* eCodClaFis;
  QLineEdit* eClaFis;
  QLineEdit* eCodTipCliFat;
  QLineEdit* eTipCliFat;
  QLineEdit* eUF;
  QCheckBox* cbIpi;
  QLineEdit* eValIpi;
  QLineEdit* eCfo;
  TRadioGroup* rgTemImp;
  QFrame* pInsImpImp;
  QLineEdit* eValPro;
  QPushButton* bAltBasCal;
  QFrame* pBasCal;
  QLineEdit* ePorBasCal;
  QLineEdit* eBasCal;
  QPushButton* bNaoBasCal;
  tEditFind* eCodImp;
  QLineEdit* eAli;
  QPushButton* bInfDif;
  QFrame* pDif;
  QLineEdit* eDif;
  QPushButton* bNaoDif;
  QFrame* pMva;
  QLineEdit* ePorIva;
  QLineEdit* eAliDes;
  QLineEdit* eValImp;
  tEditFind* eCodSitTri;
  QPushButton* bCon;
  QPushButton* bCan;

  // The issuer's tax regime ("CRT" of \NFe\NFe.ini; 3 the normal regime).
  int Crt() const { return crt_; }
  // The set-up that follows the tax: situation table and caption, MVA panel.
  void ConfigurarPorImposto();
  void CalcularPelaPorcentagem();
  void CalcularPelaBase();
  void Confirmar();

private:
  void Preparar();
  bool LocalizarRegra();
  void MostrarDescricoes();
  void MostrarPainel(QFrame* painel, QPushButton* botao, bool mostrar);
  int CodigoImpostoDigitado() const;
  bool ConferirCampos();
  void GravarIpi(int desIpi);
  bool CfopRepetidaNaCategoria();
  void GravarRegra();

  int crt_ = 0;
  int regraAchada_ = 0;   // cod of the rule found on showing, 0 none
};
