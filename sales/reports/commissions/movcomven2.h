#pragma once
// tmovComVen2 ("Pagamento de Comissão aos Vendedores"): what each seller
// earned on the sales or the received instalments of a period, listed one
// row per sale (or instalment) and seller with per-seller totals; the
// ticked rows are printed and settled into payables.
#include <QList>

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

class tmovComVen2 : public TForm {
  Q_OBJECT
public:
  explicit tmovComVen2(QWidget* dono = nullptr);

  tEditFind *eDat, *eCodVen, *eCodCat, *eCodCatPag;
  QLineEdit *eRom, *eDatPag;
  QRadioButton *rbPag, *rbAPag, *rbAmb;
  QPushButton *Button1, *Button2, *Button3, *bImpDet, *bImpRes, *SpeedButton1;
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
  bool Impresso() const { return impresso_; }

private:
  void CriarLista();
  void PreencherLista(const QList<LinhaComissao>& linhas);
  bool LerFiltro(FiltroComissao& f);
  void CalcularPorVenda(const FiltroComissao& f);
  void FecharLista();
  void MostrarAjuda();
  bool ConfirmarBaixa(QDate& data, QList<int>& dias);
  void AbrirPagar(long long pagar);

  TDataSource* dsCom;
  OpcoesComissao opcoes_;    // those of the last Apply
  bool impresso_ = false;
  tRelSof1* relatorio_ = nullptr;
};
