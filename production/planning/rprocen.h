#pragma once
// "Relatório de Produção por Centro de Custo": per cost centre the pieces of
// the production orders that stage transfers carried into it and out of
// it, what is missing, paid and still to pay (80 or 135 columns of text on
// \ini\relProCen.ini); with a cost centre chosen, the panel that pays the
// outsourced cell for the unpaid transfers out of it.
#include <QString>

#include "foundation/ui/form.h"
#include "production/planning/producao_centro_custo.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class TDataSource;
class TRadioGroup;
class TabelaMemoria;
class tDbGridNew;
class tEditFind;
class tRelSof1;

class tRelProCen : public TForm {
  Q_OBJECT
public:
  explicit tRelProCen(QWidget* dono = nullptr);
  ~tRelProCen() override;

  QLineEdit *eCodPedProIni, *eCodPedProFin;
  TRadioGroup *rgTipRel, *rgSta, *eNomCamCli;
  QCheckBox *cbSemPen, *cbApeRec, *cbImpTam, *cbApePag, *cbVisDadPed;
  tEditFind *eCodMar, *eCodSecMer, *eCodSubSecMer, *eCodMer, *eCodCenCus, *eDat, *eCodOpePro;
  QPushButton* bImp;
  QGroupBox* pPag;
  QLineEdit *eTotPec, *eTotVal, *eDatPag;
  tDbGridNew* dbPagTra;
  tEditFind* eCodFor;
  QPushButton* Button2;
  QAction* Fechar1;
  TabelaMemoria* tPagTra;

  void rgTipRelClick();
  // "Consultar".
  void bImpClick();
  // "Pagar Transferências".
  void Button2Click();
  void dbPagTraCellClick();

protected:
  // A release over the pay list follows the press that ticked the row.
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  bool LerDados();
  QString MontarConsulta(QVariantList& valores) const;
  void LerItens();
  QStringList LinhasFiltro() const;
  void ImprimeSof();
  void LerTamanhosCores(OpcoesProCen& o) const;
  void PreencherPagamento(const QList<LinhaPagamentoProducao>& linhas);
  QList<LinhaPagamentoProducao> LinhasPagamento() const;
  void EsvaziarPagamento();

  QString vOriPro;
  DadosProCen dados_;
  QList<int> ordens_;   // the report's orders, for the payment's check
  QHash<int, ItensTransferencia> itensLidos_;   // the run's transfers, every item, for the payment
  TDataSource* dsPagTra = nullptr;
  tRelSof1* relatorio_ = nullptr;
};
