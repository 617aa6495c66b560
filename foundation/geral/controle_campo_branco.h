#pragma once
// The box a person types a required field into, for the message that says
// the field was left empty: its caption names the field, and "Preencher o
// Campo" puts the focus there.
#include <QString>

class QWidget;
class TDataSet;

// The data-aware control bound to the field campo (a visible one first):
// of the data set that refused, when known, else of one of its window's data
// sets in insert or edit; with no data set known, of any data set in insert
// or edit.  Null when no such box shows the field.
QWidget* ControleDoCampoEmBranco(const QString& campo, const TDataSet* recusou = nullptr);
// The caption of the label that names the control, without its "&" and its
// closing ":"; empty when no label names it.
QString LegendaDoControleEmBranco(const QWidget* controle);
// The control's window brought forward, the record panel of a register
// shown as a list brought back, the tab pages holding it opened, and the
// focus on it: for the required-field question and for every register's
// own refusal of a box's value alike.
void FocarControleEmBranco(QWidget* controle);
