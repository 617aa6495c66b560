#pragma once
// The automatic matching of a supplier XML item (configuration option
// "VinAutProXml"): the product found by its EAN (or, without one, by the
// supplier's code as our reference) or registered from the item, and the
// supplier's link to it made when missing.  In the caller's transaction.
#include <QSet>
#include <QString>

class TProd;

// The product the item goes in as.
int VincularProdutoPorEan(int codFor, const TProd& prod);

// The first reference not yet taken (ignoring case) among: base; base and
// one letter "A" to "Z"; base and two letters, the first running fastest
// ("AA", "BA" .. "ZA", "AB" ..).  Empty when all are taken.
QString ReferenciaLivreXml(const QString& base, const QSet<QString>& usadas);
