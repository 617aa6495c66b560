#pragma once
// Layout editing (while EditandoLayout is on): a press remembers the control
// (and its bound label, the tNovoLabel whose focus control it is); moving
// with the left button drags it on the 8-pixel grid (1 with Ctrl), Shift
// resizes (steps of 10, 1 with Ctrl).  Positions are screen positions (the
// mouse event's global position).
#include <Qt>

class QPoint;
class QWidget;

void IniciarArrasteControle(QWidget& controle, Qt::MouseButton botao, Qt::KeyboardModifiers shift,
                            const QPoint& posicao);
void ArrastarControle(QWidget& controle, Qt::MouseButtons botoes, Qt::KeyboardModifiers shift,
                      const QPoint& posicao);
// The bound label of the dragged control (nullptr: none).
QWidget* RotuloArrastado();
// The control being dragged (nullptr: none) — the popup commands act on it.
QWidget* ControleArrastado();
// Hangs the two handlers on a widget (an event filter); what
// InstalarEdicaoLayout of the form set-up is given.
void LigarEdicaoLayout(QWidget& controle);
// Installs LigarEdicaoLayout into the record-form set-up (start-up calls it).
void InstalarEdicaoLayoutPadrao();
