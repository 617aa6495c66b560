#pragma once
// Marks a push or tool button as chosen by its font colour.
class QWidget;

// A blue font becomes black and a black one blue; any other colour, and any
// other kind of control, stays as it is.
void AlternarCorBotao(QWidget* Botao);
