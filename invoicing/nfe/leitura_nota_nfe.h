#pragma once
// Reads one invoice for the NF-e mapping: its header, items with products,
// NCM rates, import declarations, fuel names and tax rows, the tax summary,
// instalments, volumes, references, the producer's note and the CFOP
// messages.  A few keyed queries for the whole note (not one per item), all
// with bound values.  Optional columns of an installation (Cfo.FinNotFis,
// the party's InsProRur, the product's withheld values, the fuel table) are
// read when they exist.
#include <QString>
#include <optional>

struct NotaEntradaNFe;

// sqlResumo: the tax summary's SQL with the parameter :c (the form's qImp).
// Empty when no note has that key.
std::optional<NotaEntradaNFe> LerNotaNFe(int c, const QString& sqlResumo);
