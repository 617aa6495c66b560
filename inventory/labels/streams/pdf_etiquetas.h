#pragma once
// Labels printed on a workstation's printer can land in a fixed PDF file of
// the print folder instead (configuration option AtiPdfEtiPro "1"): the
// label form then writes its pages with Qt's PDF output straight to this
// file, without the print dialog.
#include <QString>

// PastaImpressao + "/s.pdf" with the old file deleted, when the print folder
// exists; empty (nothing deleted) when it does not.  Raises EArquivo when
// the old file cannot be deleted.
QString PrepararPdfEtiquetas();
