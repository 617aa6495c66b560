#pragma once
// "Movimentar Plano de Contas": a payable, receivable or purchase entry
// split by hand over chart-of-accounts entries, cost centres, sales and
// project stages.  The dialog edits a copy of the movement's rows;
// "&Confirmar" writes them in one transaction, any other close writes
// nothing.
#include <QDate>
#include <QList>
#include <QString>

#include "finance/treasury/rateio_plano.h"
#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class TDataSource;
class TDBGrid;
class TabelaMemoria;

class TMovPlaCon : public TForm {
  Q_OBJECT
  Q_PROPERTY(int CodMov MEMBER CodMov)
  Q_PROPERTY(int TipMov MEMBER TipMov)
  Q_PROPERTY(QDate DatMov MEMBER DatMov)
  Q_PROPERTY(Decimal ValMov MEMBER ValMov)
  Q_PROPERTY(QString CreDeb MEMBER CreDeb)
  Q_PROPERTY(QString CodSeq MEMBER CodSeq)
  Q_PROPERTY(bool vExiEtaPro MEMBER vExiEtaPro)

public:
  explicit TMovPlaCon(QWidget* dono = nullptr);

  int CodMov = 0;
  int TipMov = 0;
  QDate DatMov;
  Decimal ValMov;
  QString CreDeb;
  QString CodSeq;
  bool vExiEtaPro = false;

  void PreencherArvore();
  Decimal somar();
  void bInsClick();
  void bExcClick();
  void bConClick();

  QLineEdit *eCodPlaCon, *ePlaCon, *eCodCenCus, *eCenCus, *eCodPedSai, *eVal, *eValTot, *eValFal;
  QLabel *lProT, *lPro;
  QComboBox* eEtaPro;
  QFrame *pCenCus, *pPro;
  QPushButton *bIns, *bExc, *bCon;
  TDBGrid* gMovPlaCon;
  QTreeWidget* tv;
  TabelaMemoria* tMovPlaCon;
  TDataSource* dsMovPlaCon;

private:
  void Mostrar();
  void ModoProjeto();
  void ProcurarConta();
  void ProcurarCentro();
  void MostrarLinhas();
  void ProporRestante();
  // The checks of an insertion; false after the refusal's message.
  bool ContaAceita();
  bool CentroAceito();
  bool VendaAceita();
  int EtapaEscolhida() const;

  QList<LinhaRateio> linhas_;
  QList<int> etapas_;       // the stage list's codes, in its order
  int conta_ = 0;           // PlaCon.Cod found for the typed code (0: none)
  QString seqConta_;
  bool contaBloqueada_ = false;
  bool centroAchado_ = false, centroBloqueado_ = false;
  bool comProjeto_ = false;
};
