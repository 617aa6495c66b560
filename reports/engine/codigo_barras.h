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

// The label printer's barcodes.  Interleaved 2 of 5 takes digits (an odd
// count gets one leading zero, as the symbology needs pairs; wide bars three
// times the narrow ones; no check digit); EAN-13 takes 13 digits with their
// check digit or 12 that get it; Code 128 takes any printable text.  A
// leading "Ò" marks digits meant for Code 128 code set C, whatever the
// symbology asked (the marker is not data).
enum class SimbologiaBarras { Intercalado2de5, Ean13, Code128 };
// The way the bars run, as the label layout's rotation says.
enum class OrientacaoBarras { EsquerdaDireita, DireitaEsquerda, CimaBaixo, BaixoCima };

struct EstiloBarras {
  SimbologiaBarras simbologia = SimbologiaBarras::Intercalado2de5;
  bool numeros = false;   // the human-readable digits under the bars
  double barraMm = 0.33;  // the narrow bar
  double alturaMm = 10;   // the bars' height
  OrientacaoBarras orientacao = OrientacaoBarras::EsquerdaDireita;
};

// The layout's rotation value (taken modulo 4): 1 bottom to top, 2 right to
// left, 3 top to bottom, 0 or 4 left to right.
OrientacaoBarras OrientacaoDaRotacao(int rotacao);

// The width of the barcode of dados as DesenharBarrasEtiqueta draws it
// left to right, in mm; 0 for data the symbology cannot carry.
double LarguraBarrasEtiquetaMm(const QString& dados, const EstiloBarras& estilo);

// Draws the barcode of dados with the top-left corner of its (turned)
// bounding box at origemMm, for a device of pixelsPorMm.  False, nothing
// drawn, for data the symbology cannot carry.
bool DesenharBarrasEtiqueta(QPainter& p, QPointF origemMm, double pixelsPorMm, const QString& dados,
                            const EstiloBarras& estilo);
