#pragma once
// The raw materials that the new production ("Novas" of the production
// grid) needs: the compositions of the products listed, one row per
// material and composition note, with the material's stock at the current
// location, what open purchase orders bring and what is left to buy; the
// need printed as a text report; and the purchase requisition of what is to
// buy.  Functions over data; the production order form shows what they
// return.
#include <QString>
#include <vector>

#include "foundation/decimal.h"
#include "production/orders/demand/demanda_producao.h"

class tRelSof1;

struct LinhaNecessidadeMP {
  int CodMer = 0;
  QString CodBar, Mer, CodPad, Pad, CodTam, Uni, ObsIns;
  Decimal Qua;        // needed by the "Novas" of every product row
  Decimal EstEst;     // estimated stock at the current location
  Decimal QuaOrdCom;  // on purchase orders that no purchase took yet
  Decimal EstSal;     // EstEst + QuaOrdCom
  Decimal EstNov;     // to buy (the user may correct it)
  Decimal EstMin, IndKan;
};

struct NecessidadeMP {
  std::vector<LinhaNecessidadeMP> Linhas;
  bool EstoqueNegativo = false;   // a material with negative stock was met
  QString Erro;                   // the failure's text; the rows filled before it stay
};

// With exibirNecessidade "Novas" is what the balance does not cover:
// Qua less the positive part of EstSal, never below 0; otherwise Qua.
Decimal NovasNecessidadeMP(const Decimal& qua, const Decimal& estSal, bool exibirNecessidade);

// The products whose "Novas" (Pro) is above 0, in whole pieces.
NecessidadeMP CalcularNecessidadeMP(const std::vector<LinhaDemanda>& produtos, bool exibirNecessidade);

// The need's total to buy.
Decimal TotalNovasMP(const std::vector<LinhaNecessidadeMP>& linhas);

// The filters the need report's heading shows.
struct CabecalhoNecessidadeMP {
  QString Titulo;                  // the form's caption
  OrigemDemanda Origem = OrigemDemanda::Venda;
  QString Referencia, NomeReferencia;
  QString CodVen, Ven;             // the seller typed (empty: every seller)
  bool PedidosEmAberto = false, ExibirNecessidade = false;
};

// The engine's print procedure of the need (150 columns, font size 8): the
// rows with "Novas" above 0 and their totals.
void ImprimirNecessidadeMP(tRelSof1& r, const CabecalhoNecessidadeMP& cabecalho,
                           const std::vector<LinhaNecessidadeMP>& linhas);

// The purchase requisition of the rows with "Novas" above 0, one item per
// material with the sum of its rows, valued at the material's cost; one
// transaction.  Answers the new requisition's code, or 0 with the error's
// text in erro (nothing written).
int GerarRequisicaoCompraMP(int codCenCus, const std::vector<LinhaNecessidadeMP>& linhas, QString& erro);
