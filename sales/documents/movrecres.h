#pragma once
// "Receber Mesa": the cashier types the table or card number, sees the bill
// and receives it in cash, cheques, card and term; the table is then
// closed.  The cheques typed live in memory (tChe) until "&Confirmar"
// writes them inside the receipt's transaction, so an abandoned receipt
// leaves none behind.
#include <QString>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class QFrame;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;
class QTimer;
class QWidget;
class TabelaMemoria;
class TDataSource;
class TDBGrid;
struct PagamentoMesa;

class TMovRecRes : public TForm {
  Q_OBJECT
public:
  explicit TMovRecRes(QWidget* dono = nullptr);

  QLineEdit* eNumMes;
  QPushButton* bOk;
  QPushButton* bNovVen;
  QFrame* pPag;
  QLineEdit* eValTot;
  QLineEdit* eValDin;
  QLineEdit* eValChe;
  QLineEdit* eValCar;
  QLineEdit* eValPra;
  QLineEdit* eValTro;
  QTabWidget* pcPag;
  QWidget* tsChe;
  QWidget* tsPar;
  TDBGrid* gChe;
  QLineEdit* eSomChe;
  QPushButton* bExcChe;
  QTableWidget* sgPar;
  QLineEdit* eTotPar;
  QLineEdit* eDif;
  QPushButton* bExcPar;
  QPushButton* bCon;
  QPushButton* bCanPag;
  TabelaMemoria* tChe;
  TDataSource* dsChe;
  QTimer* Timer1;

  // The 300 ms step: term, change, the tabs and the instalments' totals.
  void Timer1Timer();

protected:
  // Entering the empty cheque grid starts the first cheque.
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  void InformarMesa();
  void Confirmar();
  void FecharPainel();
  void NovaVenda();
  void ExcluirParcela();
  void ParcelaSaiu(int linha, int coluna);
  void EnterNoCheque();
  void EnterNaParcela();
  void TratarTecla(int& tecla, Qt::KeyboardModifiers estado);
  void PrepararCheques();
  PagamentoMesa Pagamento() const;
  Decimal SomaCheques() const;
  Decimal SomaParcelas() const;

  long long venda_ = 0;
  int linhaEditada_ = -1, colunaEditada_ = -1;
};
