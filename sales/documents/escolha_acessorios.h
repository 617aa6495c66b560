#pragma once
// The accessory chooser of a product as the sales documents see it: created
// by class name, given the product, its caption, unit value and readjust
// percentage; it lists the product's accessory groups and lets the user
// pick one product per group.  While no registered form implements it, the
// accessory steps of the sale and the customer order stay hidden.
#include <QString>
#include <vector>

#include "foundation/decimal.h"

struct AcessorioEscolhido {
  int codMer = 0;        // the product chosen for one accessory group
  Decimal quantidade;
  Decimal valor;         // its value as listed (readjusted when picked)
};

class EscolhaAcessorios {
public:
  virtual ~EscolhaAcessorios() = default;
  virtual void Preparar(int codMer, const QString& legenda, const QString& valorUnitario, const Decimal& porRea) = 0;
  // Fills the groups; false when the product has no accessories.
  virtual bool ListarAcessorios() = 0;
  // Shown modally; true on OK.
  virtual bool MostrarModal() = 0;
  // The total of the chosen accessories, their description text, and the
  // groups for which a product was chosen.
  virtual Decimal ValorEscolhido() const = 0;
  virtual QString DescricaoEscolhida() const = 0;
  virtual std::vector<AcessorioEscolhido> Escolhidos() const = 0;
};

inline constexpr const char* ClasseEscolhaAcessorios = "TmovEscAce";
