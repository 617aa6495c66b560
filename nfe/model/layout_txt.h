#pragma once
// The TXT layouts of the NF-e: template lines the element writer copies and
// fills while it writes the XML.
#include <QString>

// The layout text of a layout version ("1.10", "2.00", "3.10", "4.00",
// compared exactly): its template lines, each upper-cased and followed by a
// line break.  Any other version gives an empty text (no TXT is produced).
QString ObterLayoutTXT(const QString& versao);
