#pragma once
// Trimming blanks (and control characters) off the ends of a text.
#include <QString>

QString RemoverEspacosDireita(const QString& texto);
QString RemoverEspacosEsquerda(const QString& texto);
QString RemoverEspacos(const QString& texto);
