#pragma once
// Barcodes drawn on any output (preview page, printer, PDF) as plain
// rectangles and texts: EAN-13 and Code 128 encoded by libzint, QR codes by
// libqrencode.
#include <QPointF>
#include <QRectF>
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

// A Code 128 symbol of `dados` stretched over `area` (bars only, no digits
// below); a run of digits is packed two per symbol character, as the access
// keys of the fiscal documents are.  False (nothing drawn) for data the
// symbology cannot carry.
bool DesenharCode128(QPainter& p, const QRectF& area, const QString& dados);

// A QR code of `dados` (UTF-8, error correction level M) drawn as a square
// as large as fits in `area`, centred, without quiet zone.  False when the
// text is too long for a QR symbol.
bool DesenharQrCode(QPainter& p, const QRectF& area, const QString& dados);
