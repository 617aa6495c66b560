#pragma once
// The generic lookup for a control: F3 (or a double click, or a letter typed
// into a code field) on a field opens the lookup form over the table the
// field refers to.
//
// Returns the chosen value: the row's first grid field (or the lookup's
// Resultado field, or the key of the linked table) when the person
// confirmed; "#Inserir" when a lookup opened in insert mode ("#field" in
// the field) was asked to insert; otherwise the field's current value,
// which comes back empty when it begins with "#".  A field whose table
// cannot be found gives its current value without any window.
#include <QString>

class QWidget;

QString PesquisarTabela(QWidget* controle);

// A control that asks for a search order of its own carries this property
// with the field of that order ("mer": the order whose first field is mer);
// the lookup opens on it instead of the order it remembered.
inline constexpr char PropriedadeOrdemPesquisa[] = "OrdemPesquisa";

// A box whose code names one table or another by the form's mode (the
// consignment's party: a customer or a supplier) carries this property with
// the table its mode names; the lookup opens on that table whatever the
// box's name or field would find.
inline constexpr char PropriedadeTabelaPesquisa[] = "TabelaPesquisa";

// The lookup form is open: forms opened meanwhile must be modal.
bool BuscaAberta();
