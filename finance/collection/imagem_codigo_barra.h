#pragma once
// The picture of a slip's barcode: Interleaved 2 of 5 bars, 50 pixels high,
// narrow elements 1 pixel and wide 3, bars black and spaces white; for a
// code that is not all digits, the text "Erro".
#include <QImage>
#include <QString>

class TgbCobCodBar;

QImage ImagemPadraoBarras(const QString& padrao);
// TgbCobCodBar.Imagem: a new picture of the code's pattern.
QImage ImagemCodigoBarra(const TgbCobCodBar& codigo);
