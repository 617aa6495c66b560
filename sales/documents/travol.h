#pragma once
// "Transporte": the carrier, the redispatch carrier, who pays the freight
// and the volumes of one document (a sale, a customer order, a purchase
// entry or an invoice).  The caller sets CodPed and TipMov (and, for an
// invoice, the weights of its items), shows it modally and reads nothing
// back.  What is typed stays in the dialog until "&Confirmar" writes it all
// in one short transaction (nothing is held while the person types); any
// other close leaves the document as it was.  Rows another workstation
// changed meanwhile are not overwritten: the writing is refused.
#include <QString>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class QFrame;
class QLineEdit;
class QPushButton;
class TabelaMemoria;
class TDataSource;
class TDBEdit;
class TDBGrid;
class TDBRadioGroup;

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

  TabelaMemoria* tTra;     // the carrier row, as typed
  TDataSource* dsTra;
  TabelaMemoria* tVol;     // the volume rows, as typed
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
  QString Retrato() const;
  bool Intocado(const QWidget* foco) const;
  void AbrirVolumes(const QString& tabela);
  void AbrirTransporte(const QString& tabela);
  QString CopiarDoDocumento(const QString& tabela, TabelaMemoria& copia);
  void Gravar();
  void AplicarRegraFrete();
  void TeclaNaGrade(int& tecla, Qt::KeyboardModifiers estado);
  void EnterNaGrade();
  void ExcluirVolume();
  void Confirmar();
  void Desfazer();

  QString tabelaTransporte_, tabelaVolumes_;
  QString lidoTransporte_, lidoVolumes_;   // the rows as read at showing
  QString aberto_;                          // Retrato() as the dialog opened
};
