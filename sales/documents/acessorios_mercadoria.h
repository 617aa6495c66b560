#pragma once
// What the accessory chooser reads of a product, without widgets: its
// accessory groups (`merace` to `acemer`), each group's possible items
// (`iteacemer`), the default item of a group (the group's item that is also
// a component of the product, `ComMer`) and the product's components.
// Compositions belong to the production module: with its switch off no
// group has a default and no product has components.
#include <QString>
#include <vector>

#include "foundation/decimal.h"

struct GrupoAcessorio {
  QString CodMer;        // the product the group belongs to
  QString CodAce;        // the group (`acemer.cod`)
  QString Nome;          // the group's name; empty when `acemer` lacks it
  Decimal Qua;           // `merace.qua`
  QString CodPadrao;     // the default item; empty when none
  QString NomePadrao;
  Decimal ValPadrao;     // its sale value, not readjusted
};

struct ProdutoAcessorio {
  QString Cod;
  QString Ref;           // `CodBar`
  QString Nome;
  Decimal ValVen;
};

// The groups of codMer that have a default item, one row per default (the
// statement of the chooser's opening list).
std::vector<GrupoAcessorio> GruposPadraoProduto(const QString& codMer);
// Every group of codMer, each with its default item when it has one.
std::vector<GrupoAcessorio> GruposDoItemEscolhido(const QString& codMer);
// The groups of a component as they are (no default, no quantity).
std::vector<GrupoAcessorio> GruposDoComponente(const QString& codMer);
// The components of codMer by reference; empty without a composition.
std::vector<ProdutoAcessorio> ComponentesProduto(const QString& codMer);
// The items a group offers, in the order the database keeps them.
std::vector<ProdutoAcessorio> ItensDoGrupoAcessorio(const QString& codAce);
// The group asks its chosen item's name in the item's description (MosDes 1).
bool GrupoMostraDescricao(const QString& codAce);
