#pragma once
// Trel_nota ("Relatório para a Receita Estadual"): the state revenue's
// magnetic file of a range of months, the notes it went through in a grid,
// the file saved in a folder the user picks and handed to the fiscal
// e-mail form.  The invoice and sales forms also create it to ask for a
// note's printing on a preprinted form, which this program does not do.
#include <QString>

#include "fiscal/sintegra/gerador_sintegra.h"
#include "foundation/ui/form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;

class Trel_nota : public TForm {
  Q_OBJECT
  // The invoice forms show their preprinted-form entries only when true.
  Q_PROPERTY(bool ImprimeNotaFiscal READ ImprimeNotaFiscal CONSTANT)
public:
  explicit Trel_nota(QWidget* dono = nullptr);

  QLineEdit* eMesIni;
  QSpinBox* eNumMes;
  QLineEdit* eMesFin;
  QLineEdit* eCodNotFisIni;
  QLineEdit* eCodNotFisFin;
  QCheckBox* cbEmi;
  QCheckBox* cbRec;
  QComboBox* cbFinArqMag;
  QCheckBox* cbReg50;
  QCheckBox* cbReg51;
  QCheckBox* cbReg53;
  QCheckBox* cbReg54;
  QCheckBox* cbReg70;
  QCheckBox* cbReg74;
  QCheckBox* cbReg75;
  QPushButton* bGerArq;
  QPushButton* bEnvEma;
  QProgressBar* gNot;
  QProgressBar* gIte;
  QLabel* lNot;
  QPlainTextEdit* Memo1;
  QTableWidget* grNot;

  QString CamArq;   // the last file written

  void eMesIniChange();
  void bGerArqClick();
  void bEnvEmaClick();
  bool ImprimeNotaFiscal() const { return false; }
  // Answers false: the note is printed as a DANFE by the invoice forms.
  Q_INVOKABLE bool ImprimirNotaFiscal(int CNotFis, int Funcao);

private:
  bool LerPedido(sintegra::Pedido& p);
  bool EscolherPasta(QString& pasta);
  void MostrarGrade(const std::vector<sintegra::LinhaGrade>& grade);
  void Gerar();

  bool mudandoMes_ = false;
};
