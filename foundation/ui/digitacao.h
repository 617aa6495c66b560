#pragma once
// Forms (or panels shown as dialogs) whose work is typed into plain boxes
// and written only by their confirm button: Escape must not drop what was
// typed without asking.  Such a form or panel is switched on once with
// VigiarDigitacao; from then on a box of it changed by the person (typed
// into, a choice of a list, a check box clicked) marks it as typed.  The
// shared Escape then asks "Descartar o que foi digitado?" (Sim closes, Não
// returns to the form); untouched, it closes at once.  The mark is cleared
// each time a window so switched on is shown again, and each time a panel
// moves into the dialog that shows it, so a reused dialog starts clean.
class QWidget;
class TForm;

void VigiarDigitacao(QWidget& raiz);
// A visible form or panel inside formulario (or the form itself) switched on
// and changed by the person.
bool DigitacaoPendente(const QWidget& formulario);
// What was typed was used (a file generated from it): nothing is pending.
void DigitacaoConfirmada(QWidget& formulario);
// True when the form may be closed by Escape: nothing typed is pending, or
// the person answered Sim to dropping it.
bool DescartarDigitacao(TForm& formulario);
