#pragma once
// The panel "Referências não importadas para a composição" that closes an
// import from a CAD bill of materials.
#include <vector>

#include "production/orders/composition/importacao_cad.h"

class QWidget;

// Shown modally over dono; returns when the person closes it.
void MostrarReferenciasNaoImportadas(QWidget* dono, const std::vector<composicao::ReferenciaNaoImportada>& lista);
