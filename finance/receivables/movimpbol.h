#pragma once
// "Impressão de Boletos de Cobrança": pre-printed slip forms for the open
// instalments of the receivable shown in the receivables register, through
// the report engine.  Every slip printed takes the next number of the chosen
// layout's own sequence; one slip's number can be changed or removed with a
// logged reason.
//
// Settings in \ini\mImpBol.ini: section "TiposBoletos", one key per layout
// ("<bank in 3 digits>-<name>") whose value is the layout's next number;
// section "<layout>.Instrucoes", keys "0" to "6", its instruction lines.  The
// layout itself is the report layout \ini\<layout>.ini.
//
// The opener (the register) sets DBGrid1's data source to its instalments;
// the dialog works on that register's receivable, instalments and collection
// data.
#include "foundation/ui/form.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class TcadRec;
class TDBGrid;

// The slip number after numero for the layout: the bank's rule (the number
// formed by the layout's first three characters); a bank without a rule
// counts on by one, keeping the width with leading zeros.
QString ProximoNumeroBoletoLayout(const QString& layout, const QString& numero);

class TmovImpBol : public TForm {
  Q_OBJECT
public:
  explicit TmovImpBol(QWidget* dono = nullptr);
  ~TmovImpBol() override;

  bool visualizar = false;
  bool selecionada = false;

  QComboBox* cbTipBol;
  QPushButton* Button1;   // "+"
  QLineEdit *eNumBol, *eOutAcr;
  TDBGrid* DBGrid1;
  QPushButton *BitBtn3, *BitBtn8, *BitBtn9, *Button2, *BitBtn5;
  QWidget *pAdiBol, *pIns, *pBloAlt;
  QLineEdit *eCodBan, *eNomBol, *eNumBloAlt, *eMotBloAlt;
  QPlainTextEdit* mIns;

  void FormShow();
  void FormClose();
  void cbTipBolChange();
  void Button1Click();   // "+"
  void Button2Click();   // "Instruções"
  void BitBtn3Click();   // "Imprimir Atual"
  void BitBtn8Click();   // "Imprimir Todas"
  void BitBtn9Click();   // "Conf. Impr."
  void BitBtn5Click();   // "Alterar Num. Boleto"
  // The print routine, also the engine's print procedure.
  void ImprimirBoletos();

private:
  void Imprimir();
  void GravarProximoNumero();
  TcadRec* Registro() const;
  QWidget* Painel(const char* nome, std::initializer_list<QWidget*> filhos);
};
