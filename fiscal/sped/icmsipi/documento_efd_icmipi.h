#pragma once
// What blocks C and D both write of a document and its items: the access
// key, an item's written CST and its reduced calculation base.
#include <QString>

#include "foundation/decimal.h"

struct DocumentoEfdC;
struct EstadoEfdIcmIpi;
struct ItemEfdC;

// The participant code a document cites and 0150 declares: its CNPJ or CPF
// without punctuation; a party without either (a customer abroad) gets
// "EX" and its customer code, which no CNPJ or CPF can be.
QString CodigoParticipanteEfd(const QString& cgc, int codCli);
// The stored key when the document has one; otherwise the key rebuilt for
// modelo from the issuer's state and CNPJ (or CPF padded to 14 digits) and
// the numeric code it was sent with (its number when it has none).
QString ChaveDocumentoEfd(const EstadoEfdIcmIpi& e, const DocumentoEfdC& d, int modelo);
// A CST above 99 as itself; otherwise the origin digit and the CST in two
// digits; empty when the item has none.
QString CstItemEfd(const ItemEfdC& i);
// The base the tax is computed on: base times its percentage over 100.
Decimal BaseReduzidaEfd(const Decimal& base, const Decimal& percentual);
