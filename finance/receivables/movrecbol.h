#pragma once
// "Baixar Boletos": bank slips that came back paid, read by their barcode
// (or typed by number), collected in a list and settled on "Depositar" as
// money deposited in one account — the whole list in one transaction.
#include <QDate>
#include <QString>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// What a slip's 44-digit barcode says.
struct LeituraBoletoRec {
  int banco = 0;
  QDate vencimento;      // the factor's date nearest to the reading day
  Decimal valor;
  QString numero;        // the slip number, by bank
  bool bancoConhecido = false;
};
LeituraBoletoRec LerCodigoBarraBoletoRec(const QString& codigo, const QDate& hoje);
// The slip number with its end replaced by the typed sequence.
QString BoletoABaixarRec(const QString& numero, const QString& sequencia);

class tmovRecBol : public TForm {
  Q_OBJECT
public:
  explicit tmovRecBol(QWidget* dono = nullptr);

  QLineEdit* eLinDig;
  QCheckBox* cbLei;
  QLineEdit* eNumBol;
  QLineEdit* eSeqBol;
  QLineEdit* eBolBai;
  QLineEdit* eDatPag;
  QLineEdit* eValPag;
  QPushButton* BitBtn1;   // "&Confirmar"
  QListWidget* cb;
  QPushButton* Button1;   // "Excluir Selecionado"
  QLineEdit* eCodCc;
  QLabel* lCc;
  QPushButton* BitBtn2;   // "Depositar"
  QPushButton* bRec;
  QPushButton* bRecibo;

  void CopiaDados();
  void BitBtn1Click();
  void BitBtn2Click();
  void Button1Click();
  void bRecClick();
  void bReciboClick();

private:
  QString CodigosDaLista() const;
};
