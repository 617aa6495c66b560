#pragma once
// The numeric code cNF of an access key: eight digits that make the key
// hard to guess.
#include <QtGlobal>
#include <functional>

// False for the 20 codes no key may carry (0, 11111111 ... 99999999,
// 12345678 ... 90123456, 01234567) and for a code equal to the document
// number.
bool ValidarCodigoNumerico(qint64 codigo, qint64 numero);

// A code ValidarCodigoNumerico accepts for numero, drawn uniformly from
// 0..99999998.  The draws come from the operating system's random source,
// because cNF exists to make keys unguessable.
int GerarCodigoNumerico(qint64 numero);

// Test seam: the source of raw 32-bit draws; an empty function restores the
// operating system's.
void DefinirFonteCodigoNumerico(std::function<quint32()> fonte);
