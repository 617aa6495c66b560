#pragma once
// The two rules that every electronic fiscal document (NF-e, NFC-e, MDF-e)
// shares, pure and without any database or file: the IBGE code of a state
// and the check digit of a 44-digit access key.  The key builders of the
// shared procedures and the document engine both call these, so there is one
// implementation of each.
#include <QString>

// The IBGE code of the state given by its two-letter abbreviation, without
// regard to case or surrounding blanks (AC 12, AL 27, AM 13, AP 16, BA 29,
// CE 23, DF 53, ES 32, GO 52, MA 21, MG 31, MS 50, MT 51, PA 15, PB 25,
// PE 26, PI 22, PR 41, RJ 33, RN 24, RO 11, RR 14, RS 43, SC 42, SE 28,
// SP 35, TO 17).  "EX" (abroad), an empty text or any other text give 0.
int CodigoUFIBGE(const QString& uf);

// The modulo-11 check digit of an access key over the given digits: each
// digit is multiplied by a weight running 2, 3, ... 9 from the rightmost one
// and starting again at 2 after 9; the digit is 11 minus the remainder of the
// sum divided by 11, or 0 when that remainder is 0 or 1.  digitos holds only
// the characters 0-9 (any other character raises std::invalid_argument); an
// empty text gives 0.
int DigitoModulo11Chave(const QString& digitos);
