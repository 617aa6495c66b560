#pragma once
// The lines of the printed price list, from the rows of a price table's
// working grid: the rows the options select, one price each (the
// promotion price when asked for and above zero, with the readjust), the
// lines of one group key, size and price merged into one without colour,
// pivoted by size (one line per reference, colour and price listing its
// sizes) when sizes are in use, sorted by reference or description under
// the section and sub-section.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "foundation/decimal.h"

struct ItemListaPrecos {
  QString CodBar, Mer, Uni, CodTam, CodGra, CodPad, Pad, Mar, SecMer;
  int CodSecMer = 0, CodSubSecMer = 0;
  Decimal ValVen, ValPro, ValCus, EstEst;
};

struct OpcoesListaPrecos {
  bool porDescricao = false;        // "Ordenado por": "Descrição"
  int caracteresGrupo = 0;          // leading reference characters grouped (0: the whole reference)
  bool trocarPorPromocao = false;   // "Trocar VlrVenda por VlrPromoção"
  QString primeira, ultima;         // first and last description
  bool exibirSecao = false, exibirSubSecao = false;
  std::optional<int> secao;         // only this section
  Decimal reajuste;                 // "Reajuste:" percentage
  bool apenasComEstoque = false;    // "Apenas Items com Estoque"
  bool secaoPorDescricao = false;   // "Ordem da Seção:": "Descrição"
  // With sizes in use: the registered sizes in their order (a size the
  // table lacks follows them, in the order the lines first show it).
  std::optional<QStringList> tamanhos;
};

struct LinhaListaPrecos {
  ItemListaPrecos item;
  QString grupo;   // the group key
  QString preco;   // the price, two decimals, 15 characters
  QString tamanhos;   // with sizes in use: the line's sizes, blank-separated
};

std::vector<LinhaListaPrecos> MontarLinhasListaPrecos(const std::vector<ItemListaPrecos>& itens,
                                                      const OpcoesListaPrecos& opcoes);
