#pragma once
// TRelComMer ("Relatório de Composição de Mercadoria"): the bill of
// materials of every product that has one, or of the composition master of
// the reference typed, as a 132-column text report: each input line with
// its operation, quantity, unit and line value and share of its level's
// cost, the inputs' own compositions below them, the cost sum of the first
// level, the product's notes and, when the caller hands one, the grid of
// sale costs.
#include "foundation/decimal.h"
#include "foundation/ui/form.h"
#include "production/orders/composition/ficha_tecnica.h"

class QLineEdit;
class QPushButton;
class QTableWidget;
class tRelSof1;

class TRelComMer : public TForm {
  Q_OBJECT
public:
  explicit TRelComMer(QWidget* dono = nullptr);

  QLineEdit *eCodMer, *eMer, *eCod, *eNiv;
  QPushButton* bPes;
  // The sale-cost rows to print (expense, standard %, value, defined %,
  // value); none unless the caller sets it.
  QTableWidget* sg = nullptr;

  // "Pesquisar": the products chosen and the report shown.
  void Pesquisar();

private:
  void Imprimir();
  int Cabecalho();
  void ImprimirProduto(int cod, const QString& referencia, const QString& nome);
  // The lines of level nivel whose master is mestre, and below them their
  // inputs' lines; the first level's values add up in soma.
  void ImprimirNivel(int nivel, int mestre, Decimal& soma);
  void ImprimirCustoVenda();

  tRelSof1* relatorio_ = nullptr;
  int linha_ = 0;
  std::vector<composicao::ProdutoMestre> produtos_;
  std::vector<int> caminho_;  // the masters above the level being printed
};
