#pragma once
// The box a person types a required field into, for the message that says
// the field was left empty: its caption names the field, and "Preencher o
// Campo" puts the focus there.
#include <QString>

class QWidget;

// The data-aware control bound to the field campo of a data set in insert
// or edit (a visible one first); null when no window shows the field.
QWidget* ControleDoCampoEmBranco(const QString& campo);
// The caption of the label that names the control, without its "&" and its
// closing ":"; empty when no label names it.
QString LegendaDoControleEmBranco(const QWidget* controle);
// The control's window brought forward, the tab pages holding it opened,
// and the focus on it.
void FocarControleEmBranco(QWidget* controle);
