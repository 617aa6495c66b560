#pragma once
// The GS1 prefixes that the open supply chain uses.
#include <QString>

// True when the GTIN (8, 12, 13 or 14 digits) carries a prefix assigned to a
// GS1 member organisation, or the book and serial prefixes (977-979).  The
// prefix is read from the number's GTIN-13 form (a GTIN-12 gains a leading
// zero, a GTIN-14 loses its indicator digit); a GTIN-8 uses its own first
// three digits.  Restricted circulation (020-029, 040-049, 200-299), demo,
// refund and coupon prefixes (952, 980-999) and unassigned ones fail.
bool PrefixoGTINAtribuido(const QString& gtin);
