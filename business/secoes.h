#pragma once
// The product-section codes by section kind (table SecMer, field tip),
// loaded once at start-up.  Each list has 1001 places; the codes come first,
// in the table's key order, and every free place holds -1.  Codes beyond
// the 1001st of a list are not kept.
#include <array>

using ListaSecoes = std::array<int, 1001>;

extern ListaSecoes SecoesProdutoAcabado;    // kinds 0, 4, 6, 8, 9, 10
extern ListaSecoes SecoesMateriaPrima;      // kind 1
extern ListaSecoes SecoesProducao;          // kinds 0, 6, 10
extern ListaSecoes SecoesDespesaAdicional;  // kind 11
extern ListaSecoes SecoesServico;           // kind 9

// Fills the five lists when the sales module is on for the current company;
// otherwise leaves them as they are.
void CarregarTiposSecao();
