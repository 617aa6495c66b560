#pragma once
// The "Lista" switch of a record form: the records as a grid or one record
// in its panel.  The user is reminded how to undo it (at most five times,
// the count starting again when he clicks after more than 15 days);
// "Lista.NumAvi" and "Lista.UltUso" of section "geral." + user code of
// \ini\config.ini keep the count and the date of the last reminder.
class QAction;
class QWidget;
class TDBGrid;

// aplicando: the form applies the saved state (true) or the user clicked
// the item (false, which inverts its check mark first).
void AlternarExibicaoLista(bool aplicando, QAction* item, TDBGrid* grade, QWidget* painel);

// A box on the record panel a list view hides: the record panel is shown
// and "Lista" unticked, as unticking it does, so what is typed there shows
// (the reminder is not given: the person did not click).  False when no
// list view hides the box.
bool MostrarPainelDaLista(const QWidget& caixa);
