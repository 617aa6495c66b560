#pragma once
// The invoicing forms, registered by class name: tCadNotFisNew and
// tCadNotFis.
void RegistrarFaturamentoFormularios();
