#pragma once
// EAN-13 symbols drawn on any output (preview page, printer, PDF) as plain
// rectangles and texts, encoded by libzint.
#include <QPointF>
#include <QSizeF>
#include <QString>

class QPainter;

// The size of a symbol (bars, quiet zones and the digits below), in design
// pixels, for a module `larguraBarra` pixels wide.
QSizeF TamanhoCodigoBarras(double larguraBarra);

// Draws the EAN-13 symbol of `dados` (up to 12 digits, padded with zeros on
// the left, or 13 with a right check digit) with its top-left corner at
// `origem`; design pixels are multiplied by escalaX and escalaY.  Anything
// else (letters, a wrong check digit) draws nothing.
// Returns whether it drew.
bool DesenharCodigoBarras(QPainter& p, QPointF origem, const QString& dados, double larguraBarra, double escalaX,
                          double escalaY);
