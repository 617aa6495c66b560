#pragma once
#include <QString>

// The text on one line: every line break (CR LF, CR or LF) becomes a blank.
QString EmUmaLinha(QString texto);

// Writes a line into \ini\log.ini: section today
// ("dd/mm/yyyy"), key computer name + " " + user name + " " + time
// ("hh:mm:ss"), value Pg.Janelas + " - " + message (line breaks as blanks)
// + " ".  Never raises: a failure to write is lost.
void RegistrarNoLog(const QString& mensagem) noexcept;
// An error no rule recognised, written by RegistrarNoLog.
void RegistrarErroNaoReconhecido(const QString& mensagem) noexcept;
