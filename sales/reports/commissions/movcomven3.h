#pragma once
// tmovComVen3 ("Pagamento de Comissão aos Vendedores v2.1"): each seller's
// commission on the sales (not in consignment) or on the received
// instalments of a period, one row per sale (or instalment, sale) and
// seller, the per-seller totals of the ticked rows, their listing, and
// their settlement into payables.
#include <QList>
#include <QString>

#include "foundation/ui/form.h"
#include "sales/reports/commissions/lista_comissao.h"
#include "sales/reports/commissions/opcoes_comissao.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSplitter;
class QTableWidget;
class TabelaMemoria;
class TDataSource;
class tDbGridNew;
class tEditFind;
class tRelSof1;

class tmovComVen3 : public TForm {
  Q_OBJECT
public:
  explicit tmovComVen3(QWidget* dono = nullptr);

  tEditFind* eCodCat;
  QLineEdit *eDatPag, *eDatIni, *eDatFin, *eCodVen;
  QRadioButton *rbPag, *rbAPag, *rbAmb;
  QPushButton *Button1, *Button2, *Button3, *bFechar, *bImpDet, *bImpRes, *SpeedButton1;
  QCheckBox *cbImpVal, *cbImpCus;
  QLabel* lTipMov;
  QSplitter* Splitter1;
  tDbGridNew* gCom;
  QTableWidget* sgSom;
  QFrame* pAju;
  TabelaMemoria* tComVen;

  void Aplicar();            // "&Aplicar"
  void Configurar();         // "Configurar"
  void Baixar();             // "Baixar"
  void Imprimir(bool resumida);
  void Somar();              // the per-seller totals of the ticked rows
  void LimpaGrid();
  // Space on the list: every row of the current row's seller and
  // instalment ticked or unticked together.
  void InverterVendedor();
  const OpcoesComissao& Opcoes() const { return opcoes_; }
  bool jaImprimiu() const { return jaImprimiu_; }

protected:
  bool eventFilter(QObject* alvo, QEvent* e) override;

private:
  void CriarLista();
  void CarregarOpcoes();
  void PreencherLista(const QList<LinhaComissao>& linhas);
  bool LerFiltro(FiltroComissao& f);
  void ListarComissoesVenda(const FiltroComissao& f);
  void FecharLista();
  bool ConfirmarBaixa(QDate& data);

  TDataSource* dsCom;
  OpcoesComissao opcoes_;    // those of the last run
  bool jaImprimiu_ = false;
  tRelSof1* relatorio_ = nullptr;
};
