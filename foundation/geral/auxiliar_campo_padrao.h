#pragma once
// The field aids of the program, installed into the seam of the form layer
// (foundation/ui/auxiliar_campo.h) that the shared key handler calls.
//
// F3, a double click or a letter in a code field (AbrirAuxiliarCampoPadrao):
//   - an edit with a hint "@table.field;": the lookup; the result becomes its text;
//   - a plain edit (numeric and barcode edits too) holding "#..." or named
//     eCod... (longer than 4), or the code edit of a search field with a
//     table: the lookup; a text ending in "," collects one more code;
//   - a data-aware edit or a grid cell that may be edited: code fields
//     (COD..., longer than 3) get the lookup, other numbers the calculator,
//     dates the calendar, and the field takes the result;
//   - any other edit: names with VLR, QUA or VAL get the calculator, names
//     with DAT the calendar.
// Ctrl+H (PreencherDataAtualPadrao) puts today into a date field.  Neither
// does anything on a control that cannot be edited.
class QWidget;

void AbrirAuxiliarCampoPadrao(QWidget* controle);
void PreencherDataAtualPadrao(QWidget* controle);
// Installs both into the seam (start-up calls it once).
void InstalarAuxiliaresCampoPadrao();
