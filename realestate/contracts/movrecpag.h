#pragma once
// TmovRecPag ("Movimentação Financeira"): the money of the contracts of a
// property, customer or owner.  The tenant's instalments are listed beside
// the owner's transfers of the same number; ticked ones (space or a click
// on the tick) are received, transferred, printed as receipts or slips;
// the current one is reversed; the events that make up an instalment are
// added or deleted, its value kept the sum of its events.  The customer
// form opens it with TipPesq "Cliente" and the customer's code in eCod.
#include <QString>

#include "foundation/ui/form.h"
#include "realestate/contracts/movimento_contrato.h"

class Consulta;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class TDBGrid;

class TmovRecPag : public TForm {
  Q_OBJECT
  Q_PROPERTY(QString TipPesq MEMBER TipPesq)
public:
  explicit TmovRecPag(QWidget* dono = nullptr);

  QString TipPesq;
  bool Corrige = false;

  QComboBox* cbTipBus;
  QLineEdit *eCod, *eDes, *eTotGer, *eTotSel, *eTotRep, *eTotSelRep;
  QCheckBox* cbLisTod;
  QTableWidget *DBGrid4, *dgParRec, *DBGParPag;
  TDBGrid *gEveRec, *gEvePag;
  Consulta *tMovEveFinRec, *tMovEveFinPag;
  QPushButton *bLoc, *bRec, *bRep, *bRecRec, *bRecPag, *bBol, *bEst;
  QPushButton *bInsEveRec, *bExcEveRec, *bInsEvePag, *bExcEvePag;
  QRadioButton *rbEstRec, *rbEstPag;

  void Buscar();
  void PreencherDataSet();
  void ReceberClick();
  void RepassarClick();
  void ReciboClick(bool receber);
  void BoletoClick();
  void EstornarClick();
  void InserirEventoClick(bool receber);
  void ExcluirEventoClick(bool receber);

  const MovimentoContrato& Movimento() const { return movimento_; }

protected:
  bool eventFilter(QObject* alvo, QEvent* e) override;

private:
  Consulta* PrepararEventos(const QString& nome, int tipMov);
  const ContratoMovimento* ContratoAtual() const;
  const ParcelaMovimento* ParcelaAtual() const;
  void MostrarParcelas(long long voltarPara);
  void MostrarEventos();
  void InverterSelecao(int linha);
  bool ValidarEventos(const ParcelaMovimento& p, bool ProRec);
  QString CodigosSelecionados(bool receber, bool abertas) const;
  void SomarSelecao(const ParcelaMovimento& p, int sinal);

  QVector<ContratoMovimento> contratos_;
  MovimentoContrato movimento_;
  Decimal selRec_, selRep_;
  bool eventosAbertos_ = false;
};
