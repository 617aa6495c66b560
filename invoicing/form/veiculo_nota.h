#pragma once
// The vehicle of a sale written into the observation of the note made from
// it: plate, model, year, mileage and make, each only when the sale has it.
#include <QString>

// codPed: the sale's code, or a list of sales "12,13" (the first counts).
// Answers obs, with a line "Veiculo: ..." after it when the sale has any
// vehicle data.
QString CarregarDadosVeiculo(const QString& codPed, const QString& obs);
