#pragma once
// Windows whose work is typed into plain boxes and written only by their
// confirm button: Escape must not drop what was typed without asking.
// Every dialog (a form run modally, a panel shown as a dialog) is watched
// from the moment it shows, unless it holds records of its own (a register:
// its records in insert or edit are the typed work, see aplicacao.cpp) or
// said it holds no work (DispensarDigitacao: a question, a look-up, the
// calculator).  A form or panel inside the main window is switched on with
// VigiarDigitacao.  From then on a box of it changed by the person (typed
// into, a choice of a list, a check box clicked) marks it as typed; a box
// bound to a record's field does not.  The shared Escape then asks
// "Descartar o que foi digitado?" (Sim closes and marks the window as
// discarded, Não returns to it); untouched, it closes at once.  The marks
// are cleared each time a watched window is shown again, and each time a
// panel moves into the dialog that shows it, so a reused dialog starts
// clean.
class QWidget;
class TForm;

// Installs the watch (the application does it as it starts).
void InstalarVigiaDigitacao();
void VigiarDigitacao(QWidget& raiz);
// The window holds no typed work of its own: never watched.
void DispensarDigitacao(QWidget& janela);
// A visible form or panel inside formulario (or the form itself) switched on
// and changed by the person.
bool DigitacaoPendente(const QWidget& formulario);
// What was typed was used (a file generated from it): nothing is pending.
void DigitacaoConfirmada(QWidget& formulario);
// True when the form may be closed by Escape: nothing typed is pending, or
// the person answered Sim to dropping it.
bool DescartarDigitacao(TForm& formulario);
// The person chose to drop what was typed in the window since it was last
// shown: a window that stores as it closes stores nothing then.
bool DigitacaoDescartada(const QWidget& janela);
// Asks "Descartar o que foi digitado?" over the form; true on Sim.
bool PerguntarDescarte(TForm& formulario);
