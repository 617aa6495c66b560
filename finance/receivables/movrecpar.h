#pragma once
// "Assistente de Recebimento v3.2": the receipt in steps — payment date,
// the way the money comes in, the account, the cheques with the change,
// and the value received per instalment.  Created by ReceberParcelas while
// the option AuxRecNov is off; it only checks what was typed.
#include "finance/receivables/movrecpar_comum.h"

class QRadioButton;

class TmovRecPar : public TmovRecParComum {
  Q_OBJECT
public:
  explicit TmovRecPar(QWidget* dono = nullptr);

  QWidget* etapas[5];
  QRadioButton* cheque;
  QRadioButton* dinheiro;
  QRadioButton* CC;
  QRadioButton* Descontar;
  QLineEdit* eCodBan;
  QLineEdit* eBan;
  QLineEdit* eCodCat;
  QLineEdit* eCat;
  QLineEdit* eAge;
  QLineEdit* eCC;
  QLineEdit* eRaz;
  QLineEdit* eTotChe;
  QLineEdit* eCodCc_NTro;
  QLineEdit* eCCTro;
  QLineEdit* eBanTro;
  QLineEdit* eValTot;
  QLineEdit* eValDif;
  QPushButton* Anterior;
  QPushButton* Proximo;
  QPushButton* SpeedButton1;   // "E&xcluir"
  QPushButton* SpeedButton2;   // "Carregar"

  void CriaGrid() override;
  void VisualizaEtapa(int numero);
  void AnteriorClick();
  void ProximoClick();
  // Enter in the last column of the cheques grid's current row.
  void ChequeEnterNoFim() override;

protected:
  void AtualizarRodape() override;
  void ChequesAlterados() override;
  // Enter where the wizard gives it a meaning; false elsewhere.
  bool TratarEnter(QWidget* foco) override;

private:
  void eCodCCChange();
  void eCodCc_NTroChange();
  bool ContaPodeMovimentar();
  void EntrarCheques();
  bool Confirmar();
};
