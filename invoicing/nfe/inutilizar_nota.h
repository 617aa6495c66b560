#pragma once
// The voiding of unused note numbers at the authority: one model, series,
// year and range, proposed from the current note; the notes of the range
// the company issued itself are then marked voided (Imp 1, Can 1, SitNfe 4).
#include <QString>

class FormNotaFiscal;

// A year typed below 2000 (0 when not a number) gets 2000 added.
int AnoInutilizacao(const QString& texto);
// Whether the reason may go: more than 14 characters once trimmed (the
// authority's schema refuses surrounding blanks).
bool MotivoInutilizacaoValido(const QString& motivo);

// "Inutilizar NF-e" on the form's current note.
void InutilizarNFe1Click(FormNotaFiscal& f);
// The menu item and the assistant's "Inutilizar Numeração".
void LigarInutilizacaoNota(FormNotaFiscal& f);
