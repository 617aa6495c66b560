#pragma once
// The summary line of a received cash file: "Filial " + the branch's name
// (Cat of Categori, or its code when not found) + " até dia " + the latest
// date of its sales, consignments and purchases.
#include <QString>

// The file is read once more after 5 seconds (Relogio) when it cannot be
// opened at first.
QString ResumoCaixa(const QString& arquivo);
