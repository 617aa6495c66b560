#pragma once
// TRelPed ("Relatório de Pedido"): the customer orders of the filters, in
// the order the user arranges, each with its pending quantity; walking them
// in that order the current stock location's stock is handed out a whole
// colour at a time, so the report can keep only the orders (and print only
// the items, as size grids) that the stock can serve.
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

#include "foundation/ui/form.h"
#include "sales/reports/alocacao_pedido.h"

class Consulta;
class CondicoesRelatorio;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TRadioGroup;
class tEditFind;
class tRelSof1;

class TRelPed : public TForm {
  Q_OBJECT
public:
  explicit TRelPed(QWidget* dono = nullptr);

  Consulta *q, *qItePed;
  QListWidget* lbOrd;
  QPushButton *SpeedButton4, *SpeedButton5, *BitBtn1;
  QCheckBox *cbSitPen, *cbApePar, *cbSitEfe, *cbVisNumPedCli;
  tEditFind *eCodCat, *eDatEmi, *eCodVen, *eCodCli, *eDatPre, *eCodMer;
  QLineEdit* eValMinEnt;
  TRadioGroup* rgVisIte;

  // Column positions of the printed order line, set by "&Pesquisar".
  int cCod = 1, cNumPedCli = 0, cCli = 11, cVen = 58, cEmi = 90, cPre = 101, cVal = 112, cQua = 123, cUf = 131;
  QString sqlPed, sqlItePed;

  // "&Pesquisar": the orders of the filters, printed into the preview.
  void BitBtn1Click();
  void DefinirColunas();

  // One item of an order as printed and allocated.
  struct ItemRelPed {
    ItemAlocacao alocacao;
    QString codBar, mer, codTam;
    bool cadastrado = false;   // the product is in the product register
  };

private:
  void MontarCondicoes(CondicoesRelatorio& c);
  QStringList LinhasFiltro();
  QString Ordem() const;
  void CarregarItens();
  void Cabecalho();
  void ImprimeSof();
  void ImprimirPedido(const ResultadoAlocacao& r);
  void ImprimirGrade(const std::vector<EntregaAlocacao>& entregas);

  bool temNumPedCli_ = false;
  QStringList filtros_;
  QHash<int, std::vector<ItemRelPed>> itens_;
  QHash<int, ItemRelPed> produtos_;
  QHash<QString, QString> cores_;
  EstoqueAlocacao tEst;
  tRelSof1* relatorio_ = nullptr;
};
