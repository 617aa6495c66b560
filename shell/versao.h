#pragma once
// The running version and build of the program: the main window's caption
// and the program update use them.
#include <QString>

inline QString VersaoPrograma() { return QStringLiteral("5.2"); }
constexpr quint16 BuildPrograma = 82;
