#pragma once
// Word wrap into a fixed number of fixed-width lines (printed forms).
#include <QString>

// Fills quantidade lines, line i at most larguras[i] wide: the text is cut
// after a break character (blank , . ; / - : \ * _ or a carriage return); a
// CR LF pair forces a new line; a word without a break after it is cut at the
// line's end.  A piece that does not fit goes to the next line, the current
// one padded with preenchimento.  When the text ends inside a line, that line
// and all after it are padded to their widths; text beyond the last line is
// dropped.
void QuebrarTexto(const QString& texto, QString* const* linhas, int quantidade, const QString& preenchimento,
                  const int* larguras);
