#pragma once
// TMovComRep ("Comprar por Representante"): a representative's suppliers
// (forneced.codrep) and every product bought from them since a date or
// linked to them (MerFor), with stock, sale value, cost and real profit,
// and the purchases of the product in focus.  The person keeps the
// representative's suppliers and the supplier-product links, corrects a
// product's cost in the list (written to the register at once, the row
// drawn in red) and prints the list per supplier on a text output.
//
// ListarMercadoria is public: the sales reports create the form and call
// it with a supplier code to learn which products belong to that supplier.
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include "foundation/ui/form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QIODevice;
class Consulta;
class TabelaMemoria;
class TDataSource;
class TDBGrid;

class TMovComRep : public TForm {
  Q_OBJECT
public:
  explicit TMovComRep(QWidget* dono = nullptr);
  ~TMovComRep() override;

  QLineEdit *eCodRep, *eDat;
  QLabel *lRep, *lFor, *lValCusOri;
  QCheckBox* cbFilMer;
  QPushButton *bCon, *bInsFor, *bExcFor, *bInsMer, *bExcMer, *bImp, *bCfg;
  TDBGrid *gFor, *gMer, *gCom;
  Consulta *qFor, *qMer, *qMerFor, *qCom;
  TabelaMemoria* tMer;
  TDataSource *dsFor, *dsMer, *dsCom;

  // The product list: of the supplier given, or with 0 of the
  // representative's suppliers (only the selected one while filtering).
  void ListarMercadoria(int codFor);

  void eCodRepChange();
  void Consultar();
  void cbFilMerClick();
  void bInsForClick();
  void bExcForClick();
  void bInsMerClick();
  void bExcMerClick();
  // "&Imprime"; while a print runs the same button ("Cancelar") stops it.
  void bImpClick();
  void bCfgClick();

protected:
  void closeEvent(QCloseEvent* e) override;

private:
  void DeclararLista();
  void AplicarTitulos();
  QDate DataInicial() const;
  int FornecedorAtual() const;
  QList<int> FornecedoresDaLista(bool& vazio) const;
  void ProtegerLista(bool protegida);
  void AcrescentarProdutos(Consulta& q);
  void MostrarCompras();
  void FornecedorMudou();
  void ValidarCusto();
  QVariant CorDoProduto(int recNo) const;
  void CarregarLayouts();
  void SalvarLayouts();
  // Printing (movcomrep_impressao.cpp).
  QString SecaoImpressao() const;
  void ImprimirCabecalho(QIODevice& F, int colunas);
  void ImprimirFornecedor(QIODevice& F, int colunas, int linhas);
  void TravarDuranteImpressao(bool travar);

  bool consultado_ = false;
  bool listando_ = false;
  bool imprimindo_ = false;
  bool cancelar_ = false;
  int codRep_ = 0;
};
