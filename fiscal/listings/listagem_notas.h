#pragma once
// The monthly list of printed, uncancelled notes: date, number and net
// value of each and the grand total, written by column and line.
#include <QDate>
#include <QString>

class QIODevice;

// Writes the list of the notes dated from inicio to fim (both included) to
// saida, from the output's line 1; the counters of text printing are reset.
void EscreverListagemNotas(const QDate& inicio, const QDate& fim, QIODevice& saida);
