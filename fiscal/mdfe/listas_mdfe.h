#pragma once
// The lists under a manifest as the form edits them: each "I" button opens a
// small dialog that comes back until "Terminar", each "E" button asks before
// removing its row (and what hangs on it); and the copy of a registered
// vehicle into the manifest.
#include <QString>

class tCadManDocFisEle;

// Connects the list buttons of the form.
void LigarListasMdf(tCadManDocFisEle& form);

// The name field of the row of tabela whose chave equals codigo; empty when
// there is none.
QString NomeNaTabelaMdf(const char* tabela, const char* chave, const QString& codigo, const char* nome);

// "Buscar Veículo": the code of the vehicle chosen, 0 when cancelled.
int VeiculoEscolhidoMdf(tCadManDocFisEle& form);
// The vehicle's data written into the header, which is saved.
void CopiarVeiculoMdf(tCadManDocFisEle& form, int codVei);
