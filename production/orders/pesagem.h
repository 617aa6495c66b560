#pragma once
// The weight in what the scale sent during the last second.  The scale
// repeats a frame: STX, a mark "`", the weight in hundredths as seven
// digits, then CR.  The reading looks at the 40 characters that end just
// before the last one received (the whole text when shorter), keeps what
// comes before their last CR, then what follows their first STX, and reads
// the seven characters after the first "`" as a whole number of
// hundredths.  No frame, or characters that are no number, weigh 0.
#include <QString>

#include "foundation/decimal.h"

Decimal PesoDoQuadro(const QString& recebido);
