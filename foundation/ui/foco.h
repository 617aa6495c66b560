#pragma once
class QWidget;

// Brings forward every tab page (or stacked page) that holds the control, up
// to its window, then gives the control the focus.
void FocarControle(QWidget* controle);
