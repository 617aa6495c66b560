#pragma once
// The accessories chosen for an item of a sale, without widgets: the main
// item takes their value and their description, each chosen product becomes
// an item of value 0 linked to it (on the item road: its estimated stock
// moves at once), and the sale's totals follow, all in one transaction.
#include <QString>
#include <vector>

#include "foundation/decimal.h"
#include "sales/documents/escolha_acessorios.h"

struct AcessoriosItemVenda {
  int codItem = 0;                 // the main item
  Decimal valor;                   // added to its unit value
  QString descricao;               // appended to its free text
  std::vector<AcessorioEscolhido> itens;
};

// False with UltimaMensagemErro when nothing was kept; the code of each
// accessory item written goes into codigos when given.
bool GravarAcessoriosItemVenda(const AcessoriosItemVenda& a, std::vector<int>* codigos = nullptr);
