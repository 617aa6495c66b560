#pragma once
// The accessory chooser run for one row of a document's item grid (product
// in column 2, reference in 3, name in 4 before its line break, unit value
// in 7), as the sale and the customer order run it.
#include <memory>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class QTableWidget;
class EscolhaAcessorios;

struct EscolhaAcessoriosAberta {
  std::unique_ptr<TForm> formulario;   // freed by the caller after reading it
  EscolhaAcessorios* escolha = nullptr;
};

// The chooser after the user confirmed it; empty when it is not registered,
// the product has no accessories, or the user did not confirm.
EscolhaAcessoriosAberta EscolherAcessoriosDaLinha(const QTableWidget& grade, int linha, const Decimal& porRea);
