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
