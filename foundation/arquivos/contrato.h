#pragma once
// Contract and letter templates: text with merge fields "<<NAME>>" (blanks
// inside a name written "_"), filled from a field list of "NAME=value"
// lines (names upper-cased, looked up without regard to case).
#include <QString>
#include <QStringList>

// Copies the file in blocks of 250 bytes; a CR LF pair inside a marker
// (from a "<" to the next ">", across blocks) is written "@@", so that a
// field broken over lines comes together on one.  Same size as the source.
// Raises EArquivo when a read or a write fails.
void PrepararModeloTexto(const QString& origem, const QString& destino);

// Removes a word processor's formatting from inside the markers of each
// line (a "\word" or "}{word" up to the next blank is deleted from the whole
// line, and every "@@"), then rebuilds every "<<name>>" with the name
// trimmed and its blanks as "_", joining a field whose ">>" is on the next
// line (that line keeps at most 6,000 characters after it).
void LimparFormatacaoCampos(QStringList& memo);

void AdicionarCampoContrato(const QString& nome, const QString& valor, QStringList& campos);
// The value of the name in the list; empty when absent.
QString ValorCampoContrato(const QString& nome, const QStringList& campos);
// Every "<<" + nome + ">>" of the text replaced by the value.
QString SubstituirCampoContrato(const QString& nome, const QString& valor, const QString& texto);

// Replaces every field of every line by its value (empty for a name not in
// the list).  A line with a "<<" that has no ">>" after it stops the merge
// with "Erro ao gerar contrato" and false; lines merged before it stay so.
bool MesclarContrato(const QStringList& campos, QStringList& memo);
