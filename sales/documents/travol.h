#pragma once
// "Transporte": the carrier, the redispatch carrier, who pays the freight
// and the volumes of one document (a sale, a customer order, a purchase
// entry or an invoice).  The caller sets CodPed and TipMov (and, for an
// invoice, the weights of its items), shows it modally and reads nothing
// back: everything typed runs in one transaction, owned by the dialog from
// its showing to its closing, committed by "&Confirmar" and rolled back by
// any other close.
#include <QString>
#include <memory>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class QFrame;
class QLineEdit;
class QPushButton;
class Tabela;
class TDataSource;
class TDBEdit;
class TDBGrid;
class TDBRadioGroup;
class TransacaoGuarda;

class TMovTraVol : public TForm {
  Q_OBJECT
public:
  explicit TMovTraVol(QWidget* dono = nullptr);
  ~TMovTraVol() override;

  int CodPed = 0;
  QString TipMov;          // "PedSai", "Ped", "PedEnt" or "NotFis"
  Decimal vPesLiq;         // weights of a first volume
  Decimal vPesBru;
  QString ForestKey;       // the document's key field, set from TipMov

  Tabela* tTra;            // the carrier row
  TDataSource* dsTra;
  Tabela* tVol;            // the volume rows
  TDataSource* dsVol;
  QFrame* pTra;
  TDBEdit* eCodTra;
  QLineEdit* eTra;
  TDBEdit* eCodTraRed;
  QLineEdit* eTraRed;
  TDBRadioGroup* rgSitFre;
  QFrame* pTraFre;
  TDBEdit* eCodTraFre;
  QLineEdit* eTraFre;
  TDBGrid* gVol;
  QPushButton* bCon;
  QPushButton* bCan;

private:
  bool EscolherTabelas(QString& tabelaTransporte, QString& tabelaVolumes);
  void Mostrar();
  void AbrirVolumes(const QString& tabela);
  void AbrirTransporte(const QString& tabela);
  void AplicarRegraFrete();
  void TeclaNaGrade(int& tecla, Qt::KeyboardModifiers estado);
  void EnterNaGrade();
  void ExcluirVolume();
  void Confirmar();
  void Desfazer();

  std::unique_ptr<TransacaoGuarda> transacao_;
};
