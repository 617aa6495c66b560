#pragma once
// The running version and build of the program: the main window's caption,
// the program update and the fiscal documents it issues (their verProc)
// read them here.
#include <QString>

inline QString VersaoPrograma() { return QStringLiteral("5.2"); }
constexpr quint16 BuildPrograma = 82;
// The program's name and version as issued documents carry it ("NORVEL 5.2").
inline QString NomeVersaoPrograma() { return QStringLiteral("NORVEL ") + VersaoPrograma(); }
