#pragma once
// TcadTabPre ("Tabela de Preço"): the price tables.  The header (name,
// "Inserir Novas Mercadorias", "% Lucro:") and the discounts by average
// term go through the record-form set-up; the working grid `tEst` holds the
// table's items joined with their products, kept in memory and rebuilt from
// the database (dspDataChange).  Adding products from cost, editing a price
// (with "Alterar automático mercadorias de mesmo CodBarra e Grade" carrying
// it to the same reference, grade and table), deleting an item, the
// promotion filter, the observation and the printed price list.
//
// The product register borrows the form hidden: it sets vUmaTab to 0,
// vUmaRef to 1 and vCodBar to its reference, calls dspDataChange(nullptr)
// and shows DBGrid2 on a page of its own; ImprimirTabela prints whatever
// the grid holds.
#include <QMap>
#include <QString>

#include "foundation/ui/form.h"

class QAction;
class QCheckBox;
class QLineEdit;
class QMenuBar;
class QPushButton;
class Tabela;
class TabelaMemoria;
class TDataSource;
class TDBGrid;
class TDataSet;
class tNavigatorNew;

class TcadTabPre : public TForm {
  Q_OBJECT
public:
  explicit TcadTabPre(QWidget* dono = nullptr);

  Tabela* p;
  TDataSource* dsp;
  Tabela* tDes;
  TDataSource* dsDes;
  TabelaMemoria* tEst;
  TDataSource* dstEst;
  QMenuBar* MainMenu1;
  QAction *AdicionarProdutos1, *AlterarPreco1, *Exportar1, *ImportarInternet1, *Observacao1, *Referencia1,
      *Mercadoria1, *TabelaPreco1;
  tNavigatorNew* nav;
  TDBGrid* DBGrid1;   // discounts by average term
  TDBGrid* DBGrid2;   // the items
  QCheckBox* cbAut;   // "Alterar automático mercadorias de mesmo CodBarra e Grade"
  QCheckBox* cbPro;   // "Exibir apenas promoção"
  QPushButton *bIns, *bExc;
  QLineEdit *eLocRef, *eLocDes;

  int vUmaTab = 1;    // 1: the current table's items; 0: every active table's
  int vUmaRef = 0;    // 1: loaded only for the reference vCodBar
  QString vCodBar;
  int vCodAtu = 0;    // the table whose items the grid holds
  bool Edicao = false;
  QString ValAnt;     // the edited row's reference|grade|table
  bool EstaNoLoop = false;
  int vLucSobValVen = 0;

  // Rebuilds the grid when the current table changed; with no sender always.
  void dspDataChange(QObject* sender);
  void AdicionarProdutosClick();
  void bExcClick();
  void ExportarClick();
  void ObservacaoClick();
  // "Alterar Preço": the bulk value update, then the grid read again.
  void AlterarPrecoClick();
  // The price list of whatever the grid holds (asks its options first).
  void ImprimirTabela();
  // Another form's products as the grid's rows (fields by name, `de` as in
  // TabelaMemoria::CopiarRegistros), without the promotion filter, for
  // ImprimirTabela.  Returns the rows.
  int ReceberProdutos(const TDataSet& produtos, const QMap<QString, QString>& de);

private:
  void PrepararGrade();
  void AjustarColunas();
  void CarregarGrade();
  void PostarGrade();
  void AntesEditar();
  void DepoisPostar();
  void AntesExcluir();
  bool ConfirmarExclusao(bool peloBotao);
  void CarregarPropagacao();
  void OrdenarGrade(bool porReferencia);
  void Localizar(QLineEdit* edit, const QString& campo);
  bool recarregaLigada_ = false;
  bool carregando_ = false;
  bool confirmado_ = false;   // the button asked already
};
