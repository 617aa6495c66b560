#pragma once
// The tax dialog prepared for an item of a note: the item's value, the
// product's reference and fiscal class, the note's state and billing type.
// gravaRegra: confirming writes the tax rule (the CFOP commands); without
// it the dialog only collects the values of a tax row typed by hand.
#include <QString>
#include <memory>

#include "foundation/decimal.h"

class TDataSet;
class TMovAltConImp;

std::unique_ptr<TMovAltConImp> DialogoImpostoItem(const TDataSet& item, const TDataSet& nota, bool gravaRegra);

// The product's IPI rate, where the register keeps one (else 0).
Decimal AliquotaIpiProduto(int codMer);
