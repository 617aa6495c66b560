#pragma once
// "Imprimir Boleto": slips for the instalments its opener gives
// (pCodParRec, codes each followed by "|").  "Gerar" checks the account and
// wallet, builds the titles and numbers every instalment without a number
// (geracao_boletos.h); "Imprimir" puts them out on a printer, into one PDF
// in the print folder, or as one PDF per customer e-mailed to the
// customer.  The remittance drives it unshown: account, wallet, "Enviar
// e-mail:", Button1Click, Button2Click.
#include <QString>
#include <vector>

#include "finance/collection/geracao_boletos.h"
#include "foundation/ui/form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

class trelImpBol : public TForm {
  Q_OBJECT
  Q_PROPERTY(QString pCodParRec MEMBER pCodParRec)
  Q_PROPERTY(QString ProBol MEMBER ProBol)
  Q_PROPERTY(int vBolPag MEMBER vBolPag)
  Q_PROPERTY(QString vCli MEMBER vCli)
  Q_PROPERTY(QString vCorEma MEMBER vCorEma)
  Q_PROPERTY(QString vMenEma MEMBER vMenEma)
public:
  explicit trelImpBol(QWidget* dono = nullptr);

  QString pCodParRec;
  QString ProBol;
  int vBolPag = 0;
  QString vCli;
  QString vCorEma;
  QString vMenEma;

  QLineEdit *eCodCc, *eBan, *eAge, *eCc, *eCat, *eAti, *eCodCcCor, *eCar, *eModSer;
  QLabel* lModSer;
  QCheckBox *cbAgrBol, *cbCobBem, *cbAtiPdf, *cbEnvEma, *cbSegVia;
  QComboBox* cbViaBol;
  QPushButton *Button1, *bImp;
  QTableWidget* DBGrid1;
  QPlainTextEdit* DBMemo1;

  void eCodCcChange();
  void eCarChange();
  void eModSerChange();
  void eCarExit();
  void Button1Click();                    // "Gerar"
  void bImpClick();                       // the generation
  void Button2Click(bool comSender = true);  // "Imprimir"

  const std::vector<TituloBoleto>& Titulos() const { return geracao_.titulos; }
  const CedenteBoleto& Cedente() const { return geracao_.cedente; }

private:
  void IniciarImpressaoBoleto(const std::vector<TituloBoleto>& titulos, const QString& impressora);
  void EnviarBoletosEmail();
  void EnviarBoletoCliente(const std::vector<TituloBoleto>& titulos, const QString& arquivo);
  void MostrarTitulos();
  bool AvisarDadosEmpresa();

  GeracaoBoletos geracao_;
};
