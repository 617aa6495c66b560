#pragma once
// Reading a desktop shortcut: a freedesktop desktop entry (".desktop"), the
// form business/atalho.h writes.
#include <QString>

// The program the shortcut starts: the first item of the Exec line of its
// "[Desktop Entry]", quotes and escapes undone; empty when the file is not
// a desktop entry or cannot be read.
QString ObterDestinoAtalho(const QString& arquivo);
