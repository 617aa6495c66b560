#pragma once
// TmovCheDev ("Cheque Devolvido de Cliente "): a received cheque the bank
// returned.  The cheque is found by bank, agency, account and number; a
// passed-on cheque shows the supplier instalments it paid, a definitive
// return the customer instalments, each with the amount to reverse.  The
// choices are posted together, in one transaction, at the final OK;
// "Cancelar" on either panel posts nothing.
#include <QString>

#include "finance/collection/devolucao_cheque.h"
#include "foundation/ui/form.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QWidget;

class TmovCheDev : public TForm {
  Q_OBJECT
public:
  explicit TmovCheDev(QWidget* dono = nullptr);

  QLineEdit *eCodBan, *eAge, *eCon, *eChe, *eVlr, *eEmi, *eDat;
  QCheckBox* cbDef;
  QPushButton *bPes, *bCon, *bCan, *bCon2, *bCan2;
  QWidget* pVin;
  QTabWidget* pcVin;
  QTableWidget *sgPag, *sgRec;
  QLineEdit *eSelPag, *eSelRec;

  void Pesquisar();
  void Confirmar();          // the cheque panel
  void ConfirmarEstornos();  // the second panel

private:
  void ChequeMudou();
  void PrepararGrade(QTableWidget* g, const QString& nome);
  void PreencherGrade(QTableWidget* g, const QList<EstornoParcela>& linhas);
  QList<EstornoParcela> LerGrade(const QTableWidget* g, const QList<EstornoParcela>& linhas) const;
  void SomarSelecionado(QTableWidget* g, QLineEdit* total);
  void Postar();

  ChequeDevolvido cheque_;
  EscolhaDevolucao escolha_;
};
