#pragma once
// Boxes that only show a text the program puts there (a name beside its
// code, a search field's description): read-only or disabled line edits.
//
// - Such a box shows the start of its text whenever the program sets one or the
//   box becomes one: Qt leaves the view at the end of a text set by the
//   program, and a name longer than its box would read by its tail ("ssão de
//   crédito").  The box the user is in keeps its caret.
// - A read-only plain box is no stop for Tab or Enter: the keys go from one
//   box the user fills to the next, and a letter typed on the way is never
//   lost in a box that takes none.  A click still reaches it (its text can be
//   scrolled and copied), and it becomes a stop again when it turns editable.
//   A box the design gives another policy keeps it.
// A data-aware box is left alone: its read-only state follows its data and
// its text is the field's.
class QEvent;
class QObject;

// Called by the application object for every event: acts on the polish of a
// line edit and on the change of its read-only or enabled state.
void AjustarCaixaDeNome(QObject* receptor, const QEvent& evento);
