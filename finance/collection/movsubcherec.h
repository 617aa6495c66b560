#pragma once
// TmovSubCheRec ("Trocando cheques"): "Substituir Cheque" of the received
// cheques register.  The customer's open cheques with their charges on one
// page; on the other the receipt panels of the receipt wizard (created by
// class name, it belongs to the receivables): date, account, money and the
// new cheques.  "&Confirmar" posts the exchange in one transaction.
//
// TmovEstCheRec: "Estornar Cheque", the reversal of the current cheque's
// exchange, without a window of its own.
#include <QString>
#include <memory>

#include "finance/collection/troca_cheques.h"
#include "foundation/ui/form.h"

class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

class TmovSubCheRec : public TForm {
  Q_OBJECT
  Q_PROPERTY(int CodChRec MEMBER CodChRec)
public:
  explicit TmovSubCheRec(QWidget* dono = nullptr);
  ~TmovSubCheRec() override;

  int CodChRec = 0;
  QLineEdit *eVlrNov, *eVlrAtu, *eVlrDif;
  QTabWidget* pcTro;
  QTableWidget* sgTro;
  QPushButton *bJur, *bCon, *bCan;
  // The receipt wizard's controls, once its panels are here.
  QLineEdit *eDatRec = nullptr, *eCodCC = nullptr, *eValDin = nullptr;
  QTableWidget* sgChe = nullptr;

  // The register's command: checks, the dialog, the posting.
  Q_INVOKABLE void Executar();
  void JurosMulta();

private:
  bool TrazerPaineisRecebimento();
  void MostrarLista();
  void AlternarSelecao(int linha);
  void Somar();
  EscolhaTroca Escolha() const;
  void Postar(const EscolhaTroca& e);

  ListaTroca lista_;
  std::unique_ptr<TForm> assistente_;
};

class TmovEstCheRec : public TForm {
  Q_OBJECT
  Q_PROPERTY(int CodChRec MEMBER CodChRec)
public:
  using TForm::TForm;
  int CodChRec = 0;
  Q_INVOKABLE void Executar();
};
