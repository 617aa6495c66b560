#pragma once
// The shared activation handler: the start state of a record form (a form
// with the navigator `nav`) each time it becomes active:
// - opened to insert for a lookup (Pg.gAbrirInserir): the focus goes to the
//   navigator's first field, with the caret after the pre-filled value;
// - else with the option "AbrirInserindo" (Pg.pAbrirInserindo, cleared
//   here): an insert starts;
// - else with "AbrirConsultando" n > 0: the form's find entry n opens;
// - else when a lookup asked for a record (Pg.gCampoProcurado, cleared
//   here): the record whose gCampoProcurado is Pg.gValorProcurado becomes
//   the current one (the order of the data set is kept).
class TForm;

void AtivarFormulario(TForm& formulario);
