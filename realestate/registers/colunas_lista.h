#pragma once
// The columns a real-estate list shows: the fields named, under their
// titles; every other field of the query stays hidden (codes the form
// works with but a person does not read).
#include <utility>
#include <vector>

class TDataSet;

using TitulosLista = std::vector<std::pair<const char*, const char*>>;

void MostrarColunasLista(TDataSet& ds, const TitulosLista& titulos);
