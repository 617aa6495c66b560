#pragma once
// trelRom ("Relatório de Romaneios"): a delivery load's sales orders in
// delivery order, their items consolidated per product (sold, invoiced and
// separated quantities, values and weights), the separation check by typed
// product codes, the sale documents of the ticked orders and the load's
// four listings.  The sales order form opens it modally on its order's
// load; "Ver Venda" closes it with OK so that form moves to the order
// current here.
#include <QString>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class Consulta;
class TabelaMemoria;
class TDataSource;
class tDbGridNew;
class tRelSof1;

class trelRom : public TForm {
  Q_OBJECT
  Q_PROPERTY(int CodPedSaiSel READ CodPedSaiSel WRITE SetCodPedSaiSel)
public:
  explicit trelRom(QWidget* dono = nullptr);

  int CodPedSaiSel() const { return codPedSaiSel_; }
  void SetCodPedSaiSel(int cod) { codPedSaiSel_ = cod; }

  QLineEdit *eRom, *eSepMer, *eCodMer, *eMer, *eCodSecMer, *eSecMer;
  QPushButton *Button1, *Button2, *Button3, *Button4, *Button6, *Button7, *Button8, *Button9, *Button10;
  QCheckBox *cbSemVal, *cbFat, *cbOrdIteLocDep;
  tDbGridNew* DBGrid1;
  TabelaMemoria *tRom, *tIte;
  TDataSource *dsRom, *dsIte;

  // "Consultar": the load's orders, all ticked; false without a load.
  bool Button1Click();
  // The item list from every order of the load, ticked or not.
  void CarregarItens();
  // The load's invoices; with itens their quantities go into the item list.
  void PesquisarNotFis(bool itens);
  // "Separar Mercadorias": a fresh item list shown in the grid.
  void Button8Click();
  // Enter in the separation entry: one more unit of the typed product.
  void SepararMercadoria();
  // "Imprimir Vendas": the sale document of every ticked order.
  void Button3Click();
  // "Imprimir Cópia das Notas": the invoice form's copy of every own
  // invoice of the load; shown only with the invoicing module.
  void Button10Click();

  void Button2Click();   // "Listagem de Itens"
  void Button4Click();   // "Listagem de Vendas"
  void Button9Click();   // "Listagem de Comissão"
  void Button7Click();   // "Localizar Itens"

protected:
  void showEvent(QShowEvent* e) override;

private:
  // The orders of the load, running "Consultar" when none was loaded;
  // false when there is no load.
  bool PedidosCarregados();
  QString Carga() const;
  // The product's row in the item list, appended (with its description when
  // the product exists) when absent; false when the section filter drops it.
  bool LinhaDoProduto(int codMer);
  void Listar(void (trelRom::*imprime)());
  int CabecalhoListagem(const QString& sufixo, int largura, const QString& rotuloCarga);
  void ImprimeListagemItens();
  void ImprimeListagemPedidos();
  void ImprimeListagemComissao();
  void ImprimeLocalizarItens();

  int codPedSaiSel_ = 0;
  bool consultado_ = false;
  tRelSof1* relatorio_ = nullptr;
};
