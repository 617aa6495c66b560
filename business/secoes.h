#pragma once
// The product-section codes by section kind (table SecMer, field tip),
// loaded once at start-up.  Each list has 1001 places; the codes come first,
// in the table's key order, and every free place holds -1.  Codes beyond
// the 1001st of a list are not kept.
#include <QString>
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

// A product's section, when it has one.  A new installation has no
// section: the product register proposes section 1, the default, and lays
// it ("Geral", a final product) with the first product that keeps it; any
// other section must be registered first.
inline constexpr int SecaoPadraoProduto = 1;

// The section a new product starts with: the default section when it exists
// or when there is none at all, else the lowest registered one.
int SecaoPropostaProduto();
// Whether a product may be stored under that section: it is registered, or
// it is the default section of an installation without sections.
bool SecaoAceitaProduto(int codSecMer);
// Inside the caller's transaction: the default section laid when the
// product takes it and there is no section at all.  True when laid.
bool LancarSecaoPadraoProduto(int codSecMer);
// The explanation of a product whose section is missing, naming the
// product and the section ("" when the product has a registered section).
QString TextoSecaoAusente(int codMer);
