#pragma once
// What the technical sheet reads and reckons, without widgets: the size of a
// photo, the production history of a product per order and cost centre
// with its days, and the means of the production days.
#include <QDate>
#include <QString>
#include <vector>

namespace composicao {

// A product a composition report prints.
struct ProdutoMestre {
  int cod = 0;
  QString referencia, nome;
};
// Every product that is the master of composition lines (by name,
// reference, code), or, with a reference, the first master of that
// reference's lines; none when it has no composition.
std::vector<ProdutoMestre> MestresDeComposicao(const QString& referencia);

// A photo's size factor: 500 ÷ its larger side, lowered in steps of 0.01
// (counted in whole hundredths) until its width × factor is at most 350.
double FatorFoto(int largura, int altura);

// One cost centre an order went through.
struct EntradaCentroCusto {
  int pedido = 0;
  QString centroCusto, operacao;
  int sitDes = 0;
  QDate inicio, fim;
};
// The orders of the transfers that carry the product, in order.
std::vector<int> OrdensDoProduto(int produto);
// The cost-centre entries of the orders, per (order, cost-centre name): the
// first destination row gives the operation, situation and start (its
// earliest transfer), every origin row the end (its latest transfer).
std::vector<EntradaCentroCusto> EntradasProducao(const std::vector<int>& ordens);
// The pieces of an order: its item quantities in transfers into a starting
// stage (destination situation 0), whole.
int PecasDaOrdem(int ordem);
// The days an entry took: to its end; without one, 0 when it is finished at
// the destination (situation 2), else up to today; 0 without a start.
int DiasDaEntrada(const EntradaCentroCusto& e, const QDate& hoje);

// One order's days (creation included when printed) and pieces.
struct MediaOrdem {
  int dias = 0, pecas = 0;
};
// The sum of the days ÷ the number of orders, four decimals at most.
double MediaAritmetica(const std::vector<MediaOrdem>& ordens);
// The sum of days × (pieces ÷ all pieces), each weight with four decimals,
// rounded to whole days.
int MediaPonderada(const std::vector<MediaOrdem>& ordens);

}  // namespace composicao
