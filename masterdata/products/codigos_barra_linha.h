#pragma once
// The extra barcodes (`MerCodBar`) of a reference, one line per barcode
// with its variant's colour and size, as "Código de Barras em Linha" edits
// them.
#include <QString>
#include <vector>

struct LinhaCodigoBarra {
  QString CodPadMer, CodTam, CodBar;
  QString CodBarAtu;   // the barcode as loaded (empty for a new line)
};

std::vector<LinhaCodigoBarra> LerCodigosBarraLinha(const QString& referencia);

// Applies the edits in one transaction: the removed lines' rows go (when
// their variant exists), then each line whose variant (reference, colour,
// size) exists updates the row found by its loaded barcode, else by its
// barcode, or inserts one; a line that matches no variant is skipped.
// Returns the lines skipped.
int GravarCodigosBarraLinha(const QString& referencia, const std::vector<LinhaCodigoBarra>& linhas,
                            const std::vector<LinhaCodigoBarra>& removidas);
