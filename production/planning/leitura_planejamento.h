#pragma once
// Reads what the production plan is computed from, once per run: the
// planned pieces of the interval, the materials' stock at the current
// location with their minimum and first supplier's lead time, the products'
// operations and the cost centres.
struct DadosPlanejamento;

// d.semanas must be set; the compositions are the caller's.
void LerDadosPlanejamento(DadosPlanejamento& d);
