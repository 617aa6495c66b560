#pragma once
// After an import: the form's notes read again and shown on the last.
class FormNotaFiscal;

// True when the import made note c (above 0): only then do the commands go
// on to check it, never on a note that was shown before.
bool MostrarNotaImportada(FormNotaFiscal& f, int c);
