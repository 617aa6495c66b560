#pragma once
// tRelPedSai ("Relatório de Vendas"): the sales of a period with their gross
// and net values, discounts, exchanges, quantities, cost and profit, each
// marked cash or credit; from the list a sale opens, or a new one starts,
// in the sale form the report keeps alive while it is open.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"
#include "sales/reports/venda_relatorio.h"

class Consulta;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TDataSet;
class TRadioGroup;
class AbasRelPedSai;
class ItensVendaRelatorio;
class tRelSof1;
class tEditFind;
class tcadPedSai;

class tRelPedSai : public TForm {
  Q_OBJECT
public:
  explicit tRelPedSai(QWidget* dono = nullptr);
  ~tRelPedSai() override;

  Consulta* q;
  QTabWidget *PageControl1, *PageControl2;
  QLineEdit *eDatIni, *eDatFin, *eNumMes;
  QCheckBox *cbDatPreFat, *cbTip, *cbForPag;
  tEditFind *eCodCat, *eCodVen, *eCodCli;
  TRadioGroup *rgSit, *rgCalLuc, *rgPro, *rgParEnt;
  QLabel* lPro;
  QComboBox* cbOrd;
  QTableWidget *sg, *sgSom;
  QPushButton *Button1, *Button4, *bImpTud, *bImpTot, *Button5;

  QString camporel;
  bool pbVisCus = false, pbVisLuc = false;
  QString strNumMes;
  // The summaries' share of each listed sale (filled by the summary tabs).
  std::function<void(const VendaRelatorio&)> AoListarVenda;
  // The sales of the last search, in list order: every summary tab and the
  // printout read them.
  std::vector<VendaRelatorio> vendas;
  AbasRelPedSai* abas = nullptr;
  // The current sale's items, its order sheet and "Enviar" (whose buttons
  // this report keeps hidden).
  ItensVendaRelatorio* itens = nullptr;
  QPushButton *Button2 = nullptr, *Button3 = nullptr;
  bool ImpTudo = false;
  // Whether "Produção:" and "Para Entregar:" filter at all: set at creation
  // from the module switch and the columns, never from the tab showing.
  bool filtraProducao = false, filtraEntrega = false;

  // "&Consultar": the period's sales in the list, and the totals row.
  void Button1Click();
  // The current row's sale in the sale form (with its right).
  void sgDblClick();
  // "Nova venda".
  void Button5Click();
  tcadPedSai* FormularioVenda() const;
  // "&Imp Tudo" (the list and the seller totals) and "&Imp Totais" (the
  // open tab's summary).
  void bImpTudClick(int tag);
  // The printout, run again by the engine for copies and from the preview.
  void ImprimeSof();

private:
  void MontarColunas();
  void MontarCondicoes(class CondicoesRelatorio& c);
  VendaRelatorio AdicionarLinha(TDataSet& d);
  void AdicionarTotais(const std::vector<VendaRelatorio>& vendas);
  void LimparGrades();
  void AbrirVenda(const QString& codigo);

  QString sql;
  QStringList ordens_;
  QPointer<tcadPedSai> CadPedSai;
  tRelSof1* relatorio_ = nullptr;
};
