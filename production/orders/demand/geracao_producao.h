#pragma once
// Turning the production grid's "Novas" into production orders: per order
// a first-stage transfer with one item per variant, and a material
// requisition taking the composition's materials out of stock.
//
// Every order dialog is answered before anything is written; then one
// transaction writes every order, each number confirmed under the
// numbering lock so that two workstations never share one.
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "production/orders/demand/demanda_producao.h"

// What the order dialog opens with.
struct PropostaOrdemProducao {
  QDate Dat;
  int CodEtaDes = 0;   // 0: no start operation found
  int CodCelDes = 0;
  int CodPedPro = 0;
  QString Tabela;      // the previous order's price table: it stays
  const LinhaDemanda* linha = nullptr;   // the variant that opens the order
};

// What the user confirmed.  SitDes follows the chosen operation's type.
struct RespostaOrdemProducao {
  QDate Dat;
  int CodEtaDes = 0;
  int CodCelDes = 0;
  int CodPedPro = 0;
  QString Tabela;      // the price table paying the cell; used when a whole number
};

// Asks for one order; an empty answer is "Cancelar".
using PerguntaOrdemProducao = std::function<std::optional<RespostaOrdemProducao>(const PropostaOrdemProducao&)>;

struct OrdemGerada {
  bool Sel = true;
  int CodTra = 0;
  int CodPedPro = 0;
  QString CodBar, Mer;   // of the order's first variant
};

struct ResultadoGeracao {
  bool Gravado = false;            // the transaction committed
  QString Erro;                    // why nothing was written
  std::vector<OrdemGerada> Ordens;
  QStringList FalhasEstoque;       // materials left out of their requisition
};

// The first start operation (`OpePro.Tip` 0) of the variant, else of the
// reference's technical-sheet product, by `OpePro.Ord`: {operation, cell}.
std::pair<int, int> PrimeiraOperacaoProducao(int codMer, const QString& referencia);

// Generates the orders of the rows with "Novas" above zero, in the grid's
// order.  With colours or sizes in use the variants of one reference share
// an order; otherwise every row is an order of its own.  Shows nothing;
// the caller tells the outcome.
ResultadoGeracao GerarOrdensProducao(const std::vector<LinhaDemanda>& grade, const PerguntaOrdemProducao& perguntar);
