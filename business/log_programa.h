#pragma once
// The program log: "norvel.log" in the working folder, written only when the
// program was started with "/L".  Logging never fails visibly: a line that
// cannot be written is lost.
#include <QString>

// Set once at start-up from the command line.
void DefinirLogPrograma(bool ativo);
bool LogProgramaAtivo();

// Appends texto as one line; Recriar starts the file anew.  Appending to a
// file that does not exist yet loses the line (the file is only created by a
// caller that asks for a fresh one).
void GravarLog(const QString& Texto, bool Recriar = false);
