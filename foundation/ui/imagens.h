#pragma once
// Pictures: fitting one into a box, recompressing a JPEG, drawing with a
// transparent colour.  A picture control is a QLabel holding a pixmap.
#include <QString>

class QColor;
class QLabel;
class QPainter;
class QPixmap;

// Fits the label's picture into a box of altura x largura: from its natural
// size, the largest scale from 100% down in steps of 1% at which both sides
// fit (never larger than the natural size); the label takes the rounded
// scaled size and stretches the picture over it; with centralizar its top
// and left become half the spare room.
void AjustarImagem(QLabel& imagem, int altura, int largura, bool centralizar);

// Loads the JPEG and saves it as destino with the quality's absolute value
// (0 becomes 1, above 100 becomes 100).  False when it cannot be read or
// written.
bool ComprimirJpeg(int qualidade, const QString& origem, const QString& destino);

// Draws the bitmap at (x, y) leaving out every pixel of the transparent
// colour; the painter's state is kept.
void DesenharTransparente(QPainter& destino, const QPixmap& bitmap, int x, const QColor& transparente, int y);
