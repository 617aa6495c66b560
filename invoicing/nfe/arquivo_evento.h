#pragma once
// The authority's answers kept in a note's archive folder (cancellation,
// correction letter, voiding): each file is written whole, under a
// temporary name renamed over the old one, so a failed write never leaves
// half an answer behind.
#include <QString>

// Writes the text to the file (creating its folder); false and the reason
// in erro when the file could not be written.
bool GravarArquivoEvento(const QString& arquivo, const QString& xml, QString& erro);
