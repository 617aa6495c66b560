#pragma once
// The panel "pInsPro" of the purchase: a supplier's product code tied to
// one of our products (by its reference) and to the tax situation codes
// (shown with the invoicing module on).  It writes nothing: the caller
// writes the link chosen.
#include <QFrame>
#include <optional>

#include "invoicing/imports/importar_nota_xml.h"

class tEditFind;

class VinculoCompra : public QFrame {
public:
  explicit VinculoCompra(QWidget* dono);

  // Shown as the dialog "fCliFor" captioned "Vinculando produto " +
  // descricao, starting from the link as it is; the link chosen, nothing
  // when cancelled or refused (its message shown).
  std::optional<VinculoEscolhidoXml> Escolher(const QString& descricao, const VinculoProdutoXml& atual);
  // The same from a reference already known (the correction of a link).
  std::optional<VinculoEscolhidoXml> Escolher(const QString& descricao, const QString& referencia,
                                              const VinculoProdutoXml& atual);

  tEditFind *eCodMer, *eCodTriIcm, *eCodSitTriIpi, *eCodTriPisCof;
};

// The supplier's link to our product codMer; nothing when there is none.
std::optional<VinculoProdutoXml> VinculoDoProdutoCompra(int codFor, int codMer);
// That link tied to the product of the reference chosen, with the codes
// chosen; its supplier's code stays.
void CorrigirVinculoCompra(int codFor, int codMer, const VinculoEscolhidoXml& escolha);
