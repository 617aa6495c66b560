#pragma once
// tmovDepCheRec ("Relação de Cheques a Depositar"): the received cheques
// that can still be deposited, picked and posted into one bank account as
// one entry ("Efetuar"), and, in its second mode, an earlier deposit of an
// account shown and, while its entry is pending, reversed ("&Estorna").
// Also the charge of depositing pre-dated cheques early, the search of a
// cheque number and the 80-column list of the selected cheques.
#include <QList>
#include <QString>

#include "foundation/ui/form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TabelaMemoria;
class TDataSource;
class tDbGridNew;
class tEditFind;
class tRelSof1;

class tmovDepCheRec : public TForm {
  Q_OBJECT
public:
  explicit tmovDepCheRec(QWidget* dono = nullptr);

  QLineEdit *eCodBan, *eBan, *eCodCcFil, *eEncChe, *eQua, *eVlrSel, *eVlrTri, *eTax, *eVlrTriCal;
  QLineEdit *eCodCc, *eDadCc, *eDat, *eHis;
  QComboBox *cbTip, *cbDatDep, *cbVlrDep;
  tEditFind *efPre, *efLot;
  QCheckBox* cbDev;
  QLabel* lbTitLis;
  QGroupBox* gbDep;
  QPushButton *bFil, *bNov, *bCon, *bImp, *bEst, *bEfe;
  tDbGridNew* gLis;
  TabelaMemoria* cLis;

  bool Consultando() const { return consultando_; }
  void Listar();                 // the cheques to deposit
  void ModoNovo();
  void ModoConsulta();
  void Efetuar();
  void Estornar();
  void EncontrarCheque(QLineEdit* campo);
  void CalcularEncargo();
  void MostrarDeposito(int indice);   // the cheques of a "Vlr Depositado:" item
  void MontarValoresDepositados();
  void Imprimir();

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  void ContaMudou();
  void MontarDatasDeposito();
  void PreencherLista(const QString& sql, const QVariantList& valores, bool marcados);
  QList<int> Selecionados() const;
  void MarcarCheques(const QList<int>& cheques);
  int ContaValida() const;          // 0: not an active account
  void CabecalhoImpressao();
  void ImprimirLista();

  TDataSource* dsLis;
  bool consultando_ = false;
  bool valoresDesatualizados_ = true;
  int lancamentoConsultado_ = 0;
  tRelSof1* relatorio_ = nullptr;
};
