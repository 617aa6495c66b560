#pragma once
// Taking delimited items off a text and joining lists without repetitions.
#include <QString>
#include <QStringList>
#include <initializer_list>

// Empties the quantidade receivers, then fills them in turn with the text up
// to the first delimitador, which texto loses together with the delimiter.
// When no delimiter is left the rest goes to the receiver at hand, texto
// becomes empty and the remaining receivers stay empty.
void SepararTexto(QString& texto, QString* const* itens, int quantidade, const QString& delimitador);
inline void SepararTexto(QString& texto, std::initializer_list<QString*> itens, const QString& delimitador) {
  SepararTexto(texto, itens.begin(), static_cast<int>(itens.size()), delimitador);
}

// lista with each item of itens that is not yet an element of it appended
// (exact element comparison: "1" is not in "10,11"); then no leading or
// doubled delimiters and no leading blanks.
QString JuntarListaSemRepetir(const QString& itens, const QString& lista, const QString& delimitador);

// Index (from 0) of the first element equal to texto (case counts); -1 when absent.
int LocalizarNaLista(const QStringList& lista, const QString& texto);
