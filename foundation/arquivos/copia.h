#pragma once
// Copying files and folders, their size and last-write moment.
#include <QDateTime>
#include <QString>

// Copies the file in blocks of up to 8,194 bytes; a missing target folder is
// created (one level).  Raises EArquivo when a read or a write fails.
void CopiarArquivo(const QString& origem, const QString& destino);

// Copies the folder's files and subfolders into destino (created when
// missing; files of the same name replaced, nothing asked).  False, after
// " Houve um erro na cópia das imagens: " and the reason, when a file could
// not be copied.
bool CopiarPasta(const QString& origem, const QString& destino);

// Size in bytes; raises EArquivo when the file cannot be read.
qint64 TamanhoArquivo(const QString& arquivo);

// The file's last-write moment in local time: date and time with both flags,
// the date at 00:00 with only data, the time on the zero day 30/12/1899
// otherwise; a null QDateTime when the file does not exist.
QDateTime DataHoraArquivo(const QString& arquivo, bool data, bool hora);
