#pragma once
// Desktop shortcuts: freedesktop desktop entries (Name + ".desktop") in the
// user's desktop folder.
#include <QString>

// XDG_DESKTOP_DIR when set, else the desktop folder of the user's
// directories (~/Desktop by default).
QString PastaAreaTrabalho();

// Creates (or replaces) the shortcut Nome + ".desktop" on the desktop that
// starts Destino with Argumentos (a command line, split into an argument
// vector) in the folder PastaTrabalho.  Raises EArquivo when it cannot be
// written.
void CriarAtalhoAreaTrabalho(const QString& Destino, const QString& Argumentos, const QString& PastaTrabalho,
                             const QString& Nome);

// Reading one back: ObterDestinoAtalho (foundation/arquivos/atalho.h).
