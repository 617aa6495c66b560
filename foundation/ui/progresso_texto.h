#pragma once
// Controls that show the progress of a long exchange: a memo receiving the
// status lines of the archive and e-mail routines, a label receiving the
// texts of a download.
#include <QString>
#include <functional>

#include "foundation/destino_status.h"

class QLabel;
class QPlainTextEdit;

// The memo as a status destination: each line is added at the end; a line
// that replaces takes the place of the last one.  Lines written from a
// worker thread reach the memo on its own thread.
DestinoStatus StatusEmTexto(QPlainTextEdit& memo);

// The label as a download's label (BaixarArquivo): its text set and
// repainted at once; an empty function without a label.
std::function<void(const QString&)> RotuloDownload(QLabel* rotulo);
