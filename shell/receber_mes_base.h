#pragma once
// Next year's monthly receivables from a base month: the due dates.
#include <QDate>
#include <vector>

// Twelve due dates: the first on the day (clamped to the month's end) in
// the reference month, each next one calendar month later on the same day,
// clamped again (30/01 -> 28/02 -> 30/03).
std::vector<QDate> VencimentosMesBase(int dia, int mes, int ano);
