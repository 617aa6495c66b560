#pragma once
// The structural check of a CNAB remittance file, written from the CNAB
// rules and not from any writer, so every writer's output can be held
// against it: every record exactly 240 or 400 bytes followed by CR LF,
// Windows-1252 text without control bytes, the record types in their order,
// the sequence numbers, and the trailers' counts (and, in a 240 batch
// trailer that fills them, the count and sum of its titles).
// The answer lists every fault found; an empty list is a sound file.
#include <QByteArray>
#include <QStringList>

QStringList ConferirArquivoCnab(const QByteArray& bytes, int largura);

// The same check for a 240 file that is one batch alone, without file header
// or trailer, its batch numbered zero.
QStringList ConferirLoteAvulsoCnab240(const QByteArray& bytes);

// The records of a file (without their CR LF), for reading fields in tests.
QList<QByteArray> RegistrosCnab(const QByteArray& bytes);

// A bank's return file held to its bank's shipped layout: the records and
// their sequence as in a remittance; in a 400 file the header's fixed texts
// in plain ASCII ("02RETORNO01COBRANCA") and, where the trailer states
// them, its count and total of titles (341: also its count of details and
// total; 756: its count of details alone) equal to the details'; in a 240 file the batch trailers' count and
// sum of the T segments; and in every record the places its bank writes as
// digits all digits.  A bank without a shipped layout is a fault.
QStringList ConferirRetornoCnab400(const QByteArray& bytes);
QStringList ConferirRetornoCnab240(const QByteArray& bytes);
