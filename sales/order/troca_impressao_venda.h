#pragma once
// The returned items of a sale's exchange document, read from its tables
// for the printout: one row per returned line in the item grid's columns
// (0 the line's code, 3 reference, 4 name, 5 unit, 6 quantity, 7 unit value, 8 total, 10 unit
// cost, 11 cost total, 13 and 14 the product's net and gross weight, 15 size, 16 and 17
// colour code and name).
class QTableWidget;

void MontarGradeTrocaDocumento(long long codTroDev, QTableWidget* grade);
