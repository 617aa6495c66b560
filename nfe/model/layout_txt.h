#pragma once
// The TXT layouts of the NF-e: template lines the element writer copies and
// fills while it writes the XML.  A template line is "<key>", blanks, the
// record code and one "|name¨" placeholder per field; two fixed lines carry
// "NOTA FISCAL|1" and "A|<version>|^id^".
#include <QString>

// The layout text of a layout version ("1.10", "2.00", "3.10", "4.00",
// compared exactly): its template lines in layout order, each upper-cased and
// followed by "\n".  Any other version gives an empty text (no TXT is
// produced).  Load it into TGerador::LayoutArquivoTXT with
// split(u'\n', Qt::SkipEmptyParts).
QString ObterLayoutTXT(const QString& versao);

// Appends the template line, upper-cased (letters a to z only) and followed
// by "\n", to the layout text under construction.
void AdicionarLinhaLayoutTXT(QString& layout, const QString& linha);
