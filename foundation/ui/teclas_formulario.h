#pragma once
// The shared key handlers of the forms.  CriarFormulario attaches them to
// every form that has no key handler of its own (form.h: OnKeyDown,
// OnKeyPress, served through key preview); the panel dialogs attach them too.
//
// TratarTeclasFormulario (key down), on the form's active control:
// - F3, or a letter typed where it opens a lookup (below): the field aid
//   (auxiliar_campo.h); the letter is kept in TeclaPendente, from which the
//   lookup starts its search, and is not typed into the code field.
// - Ctrl+H: today's date (PreencherDataAtual).
// - Enter moves to the next control, Shift+Enter to the previous one,
//   Ctrl+Enter does nothing; Enter on a focused push or tool button presses
//   it instead.
// - Up/Down move to the previous/next control from a data-aware edit (and,
//   on a form whose main data set `p` is not a table, from a plain edit or
//   a barcode edit too).  On a form whose `p` is a table, Down from the last
//   data-aware edit of a new record (the focus wraps to the first control)
//   starts another insert when the form's options ask for it
//   (Pg.pInserirAposUltimo, unless the form was opened to insert for a
//   lookup), or else posts it when Pg.pConfirmarAposUltimo is set.
// A letter (A-Z, without Ctrl or Alt) opens the lookup:
// - in a grid whose data source may edit, on a plain integer column whose
//   field name begins with "COD" and is longer than three characters (the
//   row is put into edit on any letter in such a column);
// - in an empty (or wholly selected) code edit: the edit of a search field
//   with a table, an edit named "eCod...", or a data-aware edit of a field
//   "COD..."; the product codes "eCodBar"/"eCodMer" only while
//   LetraAbreBuscaProduto is on, the colour codes "eCodPad" (or
//   "eCodPadMer" in a search field) only while LetraAbreBuscaCor is on.
//
// AnularEnter (key press): the Enter character becomes nothing, so Enter
// never reaches a control as a character.
#include <Qt>
#include <functional>

class QChar;
class QLineEdit;
class QWidget;
class TForm;

void TratarTeclasFormulario(TForm& formulario, int& tecla, Qt::KeyboardModifiers estado);
void AnularEnter(TForm& formulario, QChar& tecla);

// Return or the key pad's Enter.
bool TeclaEnter(int tecla);
// The letter typed in the control opens its lookup (the rule above).
bool LetraAbreBuscaNoControle(QWidget* ativo, int tecla, Qt::KeyboardModifiers estado);
// Opens a lookup by the letter typed in `ativo` (abrir shows it): the letter
// starts its search (TeclaPendente) and the keys typed after it, before the
// lookup has its search box, follow it there in order (teclas_retidas.h).
void AbrirBuscaPelaLetra(int tecla, const std::function<void()>& abrir, QWidget* ativo);
// For the dialogs with key handlers of their own: F3 opens the field aid
// of the active control and is swallowed (true); other keys are left.
bool AuxiliarCampoPorF3(TForm& formulario, int& tecla);
// The same for F3 and for a letter typed where it opens a lookup (the
// letter starts its search): swallowed (true); other keys are left.
bool AuxiliarCampoPorTecla(TForm& formulario, int& tecla, Qt::KeyboardModifiers estado);
// A key a control acts on itself (Enter on a reading or search box or on a
// list that walks its rows, F3 on a box whose look-up is its own): the
// shared key handlers leave it to the control, so that its own handling
// (its returnPressed or editingFinished, a filter on it) sees it, and the
// focus stays where the form put it.  Qt::Key_Return stands for both Enter
// keys.
void DeixarTeclaAoControle(QWidget* controle, int tecla);
// Whether the control keeps the key to itself.
bool TeclaDoControle(const QWidget* controle, int tecla);
// A box whose Enter runs acao.
void AoEnter(QLineEdit* caixa, std::function<void()> acao);

// The shared keys on a dialog its creator owns (CriarFormulario gives them
// to the application's forms): the key handlers it lacks, and key preview
// on, through which alone they see the keys.
void AnexarTeclasFormulario(TForm& formulario);

// The control of the form that has the focus (or had it last); nullptr when
// none.
QWidget* ControleAtivo(const TForm& formulario);
// Moves the focus to the next (or previous) control of the form in tab
// order, wrapping round; returns the control focused, nullptr when none.
QWidget* FocarVizinho(TForm& formulario, bool proximo);
