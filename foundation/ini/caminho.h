#pragma once
// File names of the program folder are compared without regard to case, as
// the workstations of a Windows network did: one caller may write
// "\ini\TabPro.ini" and another "\ini\tabpro.ini" for the same file.
#include <QString>

// Resolves a path the way every file access of the program needs it:
// - backslashes become slashes;
// - a leading "\" means the program folder: "\ini\config.ini" is
//   PastaSistema + "/ini/config.ini" (the working folder while PastaSistema
//   is empty);
// - each part of the path that does not exist as written is looked up in its
//   folder without regard to case (an exact match wins; among several other
//   matches the first in name order);
// - the parts that do not exist at all are kept as the caller wrote them, so
//   a new file is created with the caller's case inside the folders that
//   already exist with another case.
QString ResolverCaminho(const QString& caminho);
