#pragma once
// A product's photos: JPEG files of the image folder named after the
// reference, R + "_" + a letter from "a" to "z" + ".jpg"; "a" is the main
// photo that other forms show.  The file operations of the photo tab and
// the viewer, without widgets but the JPEG re-save.
#include <QPoint>
#include <QString>
#include <QStringList>
#include <vector>

// R + "_" + letra + ".jpg".
QString NomeFotoProduto(const QString& referencia, QChar letra);

// The reference's photos in the folder (R + "_*.jpg"), by name.
QStringList FotosProduto(const QString& pasta, const QString& referencia);

// Copies the file, never overwriting, under the first free letter; a copy
// larger than 500000 bytes is re-saved at JPEG quality 40.  The stored
// path; empty when all 26 names are taken or the copy failed.
QString ArmazenarFotoProduto(const QString& pasta, const QString& referencia, const QString& origem);

// Thumbnails of 128 x 96 in rows: x from 10 by 138 while x + 128 is less
// than the panel's width, y from 4 by 106.
std::vector<QPoint> PosicoesMiniaturas(int larguraPainel, int quantidade);

// Swaps the photo with the main one (through the name R_a2.jpg); after one
// second (Relogio), when no main photo stands, the first of the letters
// "b" to "k" becomes it.  Failed moves are not reported.
void TornarFotoPrincipal(const QString& pasta, const QString& referencia, const QString& foto);

// A photo that does not decode: copied to its name + "_bkp" (overwriting).
// True when it was damaged.
bool GuardarFotoDanificada(const QString& arquivo);

// Deleting the main photo hands its place to the first of "b" to "k".
void RestaurarFotoPrincipal(const QString& pasta, const QString& referencia);
