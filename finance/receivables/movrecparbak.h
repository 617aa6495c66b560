#pragma once
// The receipt on one screen: payment date, account, money received in cash
// or deposited, cheques and the values grid together; a partial receipt or
// a discount is asked for at confirmation.  Created by ReceberParcelas
// while the option AuxRecNov is on.  The received-cheques register may
// embed its panels: CriaGrid is public and TotalRegistro, when set, hears
// every change of the money typed here.
#include <functional>

#include "finance/receivables/movrecpar_comum.h"

class QCheckBox;
class QLabel;

class TmovRecParBak : public TmovRecParComum {
  Q_OBJECT
public:
  explicit TmovRecParBak(QWidget* dono = nullptr);
  ~TmovRecParBak() override;

  QWidget* etapa3;
  QWidget* pCab;
  QWidget* pMei;
  QWidget* pFim;
  QWidget* Panel3;        // the values grid and its caption
  QLineEdit* eValRecDin;  // "Valor Dinheiro/Depósito:"
  QCheckBox* cbBloSalRec;
  QLabel* lBan;
  QLabel* lCat;
  QLabel* lRaz;
  QPushButton* SpeedButton1;   // "E&xcluir"
  QPushButton* bInserir;
  QPushButton* SpeedButton2;   // "Carregar"
  QPushButton* bDes;           // "Descapitalizar"
  QTimer* Timer1;

  bool vErr = false;
  double IndDes = 0;           // monthly rate of the early-payment discount

  // The embedding register's total: cash + cheques ("%9n").
  std::function<void(const QString&)> TotalRegistro;

  void CriaGrid() override;
  // Enter at the end of the cheques grid.
  void ChequeEnterNoFim() override;

protected:
  void AtualizarRodape() override;
  void ChequesAlterados() override;
  void sgCheSetEditText(int coluna, int linha) override;

private:
  void Abrir();
  void eCodCCChange();
  void Descapitalizar();
  bool TratarEnter(QWidget* foco) override;
  bool Confirmar();
  // "É Desconto?" Sim: the shortfall as equal discounts over the rows.
  void DistribuirDesconto(Decimal falta);
  void AcrescentarLinhaDinheiro(Decimal dinheiro);
  // Leaving the values grid with more money than "Total+Juro": the excess
  // may be the change.
  void PerguntarTroco();
  void PreencherPrimeiroCheque();
  QString dataGrade_;                   // the payment date the grid was built for
};
