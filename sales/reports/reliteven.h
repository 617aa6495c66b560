#pragma once
// trelIteVen ("Itens Vendidos" and "Itens Pedidos"): product by product,
// what the sales or the customer orders of the filters hold, with values
// spread by the document's discount, stock, table prices, brand, sizes and
// totals per category, printed at once as a 132-column text listing.
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include "business/grade_celulas.h"
#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class Consulta;
class CondicoesRelatorio;
class QCheckBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TRadioGroup;
class tEditFind;
class tRelSof1;

// The totals of one category of document, in the order first met.
struct tTotCat {
  QString cod;
  Decimal QuaCat, ValComCat;
};

class trelIteVen : public TForm {
  Q_OBJECT
public:
  explicit trelIteVen(QWidget* dono = nullptr);

  tEditFind *eCodSecMer, *eCodSubSecMer, *eCodMer, *eCodMar, *eCodCli, *eCodFor, *eCodTabPre, *eCodVen, *eCodCat;
  tEditFind *eDatPreFat, *eCodEstMer, *eCodGenMer;
  QLineEdit *eDatIni, *eDatFin;
  QFrame* pEstGen;
  QRadioButton *rbMovPed, *rbMovVen;
  QCheckBox *cbMovPedPen, *cbMovPedEfe, *cbEst, *cbVal, *cbVisValVen, *cbVisMar, *cbEstDis, *cbNaoVen, *cbApeNaoVen;
  TRadioGroup* rgOrd;
  QPushButton* bImp;
  Consulta *qIteVen, *qItePed, *qMer;

  QString sqlIteVen, sqlItePed, sqlMer;
  QString vForValUniVen;     // format of the printed unit value ("%10.2n")
  QList<tTotCat> LisDadCat;
  CopiaGrade sg, sgImp;      // the item list and the print grid

  // "Consultar": the list of the filters, printed into the preview.
  void bImpClick();

  void rbMovPedClick();
  void rbMovVenClick();

protected:
  void showEvent(QShowEvent* e) override;

private:
  bool VendedorPermitido();
  bool Recusado();
  void MontarCondicoes(CondicoesRelatorio& c);
  void CondicoesProduto(CondicoesRelatorio& c);
  QString Ordem() const;
  bool ListarFornecedor();
  bool ForaDoFornecedor(const QString& referencia) const;
  void CarregarMovimento(Consulta& q);
  void AcrescentarSemMovimento();
  void ManterNaoVendidos();
  void MontarGradeImpressao();
  void SomarCategoria(const QString& cod, const Decimal& quantidade, const Decimal& valor);
  bool Pedido() const;
  // Printing (reliteven_impressao.cpp).
  void ImprimeSof();
  struct Impressao;
  void Cabecalho(Impressao& im);
  void CabecalhoColunas(Impressao& im, int linha);
  void LinhaReferencia(Impressao& im, int linha);
  void ImprimirLinha(Impressao& im, int linha);
  void ImprimirTotais(Impressao& im);
  void ImprimirTamanhos(Impressao& im);
  void ImprimirCategorias(Impressao& im);
  QString FormatarValorUnitario(const QString& celula) const;

  QString codVenUsu_;                 // the seller linked to the user
  bool temFornecedor_ = false;
  bool filtrarFornecedor_ = false;     // a supplier was given
  QSet<QString> referenciasFornecedor_;
  tRelSof1* relatorio_ = nullptr;
};
