#pragma once
// TMovIcmIpi ("Gerador Arquivo Sped Fiscal ICMS/IPI"): the declarant's
// choices for the month's ICMS/IPI bookkeeping file, kept per user, the run
// that writes the file into a folder the user picks, and the hand-off of
// the file to the accountant through the fiscal e-mail form.
#include <QString>
#include <memory>

#include "fiscal/sped/icmsipi/parametros_efd_icmipi.h"
#include "foundation/ui/form.h"

class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class TRadioGroup;
class tEditFind;
struct EstadoEfdIcmIpi;

class TMovIcmIpi : public TForm {
  Q_OBJECT
public:
  explicit TMovIcmIpi(QWidget* dono = nullptr);
  ~TMovIcmIpi() override;

  QTabWidget* pSpeIcmIpi;
  QWidget* tabGer;
  QWidget* tabCon;
  tEditFind* eDat;
  TRadioGroup* rgPer;
  TRadioGroup* rgAti;
  TRadioGroup* rgFin;
  QLineEdit* eSuf;
  QLineEdit* eCodRec;
  QLineEdit* eInsMun;
  QLineEdit* eNom;
  QLineEdit* eCpf;
  QLineEdit* eCrc;
  QLineEdit* eEmaCon;
  QLineEdit* eTelEsc;
  QLineEdit* eFaxEsc;
  QLineEdit* eCodIbgCidEsc;
  QLineEdit* eEndEsc;
  QLineEdit* eBaiEsc;
  QLineEdit* eCepEsc;
  QLineEdit* eCgcEsc;
  QLabel* lNomEmp;
  QLabel* lCgcEmp;
  QLabel* lIeEmp;
  QPushButton* bGer;
  QPushButton* bSai;
  QFrame* pPro;
  QLabel* lPro;
  QProgressBar* pbPro;

  void bGerClick();
  // The state of the last run (its text, counters and totals).
  const EstadoEfdIcmIpi& Estado() const { return *estado_; }

private:
  ParametrosEfdIcmIpi Parametros() const;
  bool EscolherPasta(QString& pasta);
  void MostrarPasso(const QString& passo);
  void OferecerEnvio();

  EmpresaEfdIcmIpi empresa_;
  std::unique_ptr<EstadoEfdIcmIpi> estado_;
  QString ultimoArquivo_;   // the folder dialog starts beside it
};
