#pragma once
// Printing the note's stored correction letter: the print dialog, then the
// NF-e's DANFE report prints the letter with the archived document.
class FormNotaFiscal;

// "Carta de Correção Eletrônica" of the print menu (also run after a letter
// is accepted).  The newer form prints on the printer chosen in the dialog;
// the older one keeps the report's own printer.
void CartadeCorreoEletrnica1Click(FormNotaFiscal& f);
