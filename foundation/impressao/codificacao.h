#pragma once
// Texts to the 8-bit code pages of printers and text files, through iconv.
// A character the code page lacks becomes "?": converting never fails.
#include <QByteArray>
#include <QString>

QByteArray CodificarCp850(const QString& texto);
QByteArray CodificarCp1252(const QString& texto);
