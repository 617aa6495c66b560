#pragma once
// The money side of a purchase, without widgets: its instalment rows
// (`ParPed` of kind "C", paid to the supplier, and "F", paid to the freight
// supplier), read and replaced by kind and purchase code only, so rows of
// other documents sharing the table are never touched.
#include <optional>

#include "business/bloqueio_parcelas.h"
#include "purchasing/entry/compra_lida.h"

// The refusal of a change to the instalments or transport of a purchase:
// exported first, then posted; none when they may change.
std::optional<RecusaSobBloqueio> RecusaParcelasCompra(const CompraLida& compra);

// The guard asked before the change (shows the refusal; false then).
bool ParcelasCompraEditaveis(int codPed);

// One instalment of the purchase deleted, the guards checked again under
// the purchase's lock.  False: refused (shown) or failed (text in
// UltimaMensagemErro).
bool ExcluirParcelaCompra(int codPed, int codParcela);
