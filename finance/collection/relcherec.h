#pragma once
// The received cheques report TRelCheRec ("Relatório de Cheques
// Recebidos"): customers' cheques and card receipts by many filters, with
// the card operators' administration fee and a mark for customers with
// returned cheques, printed as direct text (\ini\RelCheRec.ini).
#include <QDate>
#include <QHash>
#include <QStringList>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class Consulta;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class tRelSof1;

// The returned-cheque mark for a customer whose latest returned cheque was
// pre-dated dias days before today: "*" under one year (365.25 days), "**"
// under two, "***" under three, "#" older.
QString MarcaChequesDevolvidos(double dias);

// The administration fee of a card operator: valor × percentual / 100,
// rounded to the fourth decimal.
Decimal TaxaAdministracaoCheque(const Decimal& valor, double percentual);

class TRelCheRec : public TForm {
  Q_OBJECT
public:
  explicit TRelCheRec(QWidget* dono = nullptr);
  ~TRelCheRec() override;

  QStringList sql;   // the query's text as designed
  Consulta* q;
  Consulta* qDev;    // the latest returned pre-date of every customer
  QLineEdit *eDatIniRec, *eDatFinRec, *eDatIniPre, *eDatFinPre;
  QLineEdit *eCodCli, *eCli, *eCodCat, *eCat, *eCodBan, *eBan, *eCodCc, *eCc;
  QCheckBox *cbCar, *cbDep, *cbPag, *cbDev, *cbDevDef;
  QRadioButton *rbCheque, *rbCartao, *rbAmbos;
  QListWidget* lbOrd;
  QPushButton *bSobe, *bDesce, *bConsultar;

  void ConsultarClick();

private:
  bool MontarConsulta();
  bool Periodo(QLineEdit* inicio, QLineEdit* fim) const;
  void LerDevolvidos();
  void Cabecalho(tRelSof1& r);
  void Linha(tRelSof1& r);
  void Fim(tRelSof1& r);
  QHash<int, QDate> devolvidos_;
  Decimal totalValor_, totalTaxa_;
  bool periodoRec_ = false, periodoPre_ = false;
};
