#pragma once
// tcadMer ("Cadastro de Produto/Insumos"): the register of products ('M')
// and inputs ('I').  It edits one reference at a time: the descriptive
// fields on its visible row, its sizes and colours in two grids kept in
// memory (read-only while browsing); posting writes every variant, the
// product's row, the stock rows, the price-table rows and the cost history
// in one transaction.  The sale value follows the cost and the margin
// (CalcularValVen) for users with the right CalValVenAut; the tab "Tabela
// de Preço" shows the reference's rows of every active price table.
#include <QString>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class QAction;
class QMenuBar;
class QTabWidget;
class QWidget;
class Tabela;
class TabelaMemoria;
class TDataSource;
class TDBGrid;
class TField;
class tNavigatorNew;
struct ProdutoPostado;

class tcadMer : public TForm {
  Q_OBJECT
  Q_PROPERTY(QString MerIns READ LerMerIns WRITE DefinirMerIns)
public:
  explicit tcadMer(QWidget* dono = nullptr);
  ~tcadMer() override;

  Tabela* p;
  TDataSource* dsp;
  TabelaMemoria* tTam;     // the reference's sizes: CodTam, Gra, Ord and the code loaded
  TDataSource* dsTam;
  TabelaMemoria* tPadMer;  // its colours: CodPad, PadMer and the code loaded
  TDataSource* dsPadMer;
  QMenuBar* MainMenu1;
  QAction *Lista1, *TabelasPrecos1;
  tNavigatorNew* nav;
  TDBGrid *DBGrid1, *DBGridTam, *DBGridPad;
  QTabWidget* pc;
  QWidget *tsTamCor, *tsTabPre;

  QString MerIns = QStringLiteral("M");
  QString vMerIns = QStringLiteral("CadMer");
  bool salvou = false;
  Decimal vHisValCus;
  int vLucSobValVen = 0;

  QString LerMerIns() const { return MerIns; }
  void DefinirMerIns(const QString& m);

  // The sale value from the cost and the margin, while editing, for users
  // with the right; a margin of 100 or more is refused with its message.
  void CalcularValVen();

private:
  void PrepararGrades();
  void LigarCampos();
  void AbrirLista();
  void CarregarGrades();
  void EsvaziarGrades();
  void NovoProduto();
  void AntesPostar();
  void DepoisPostar();
  ProdutoPostado MontarPostagem() const;
  void MostrarTabelasPreco();
  QString referenciaGravada_;
  bool margemIncorreta_ = false;
  TForm* tabelaPreco_ = nullptr;
};
