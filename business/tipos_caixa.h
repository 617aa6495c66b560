#pragma once
// The cash types that the desk cash register itself writes (`TipCai`): the
// supply, the receipts by form, the withdrawals, the instalments generated
// and the cancelled coupon.  The register posts them by code, so they are
// ensured at every start-up and whenever the type register opens.
#include <QString>

namespace TipoCaixa {
constexpr int Suprimento = 1;
constexpr int RctoDinheiro = 2;
constexpr int RctoCheque = 3;
constexpr int RetiradaDinheiro = 21;
constexpr int RetiradaCheque = 22;
constexpr int RctoCartao = 41;
constexpr int GerouParcelas = 42;
constexpr int ExcluiuCupom = 43;
// The user's own types start here.
constexpr int PrimeiroDoUsuario = 70;
}  // namespace TipoCaixa

struct TipoCaixaFixo {
  int cod;
  const char* nome;    // `TipCai`
  const char* sinal;   // `DebCre`: "D" debit, "C" credit, "I" information only
};

// The fixed types in code order.
const TipoCaixaFixo* TiposCaixaFixos(int& quantidade);

// Inserts the missing fixed types; a fixed row left inactive is made active
// again (its name and sign kept).  Nothing while `TipCai` does not exist.
// Returns the rows written.
int CriarTiposCaixaFixos();
