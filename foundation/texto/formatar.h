#pragma once
// Writing document and phone numbers with their punctuation.
#include <QString>

// 11 digits/letters as "999.999.999-99", 14 as "99.999.999/9999-99"; any
// other count as the bare digits and letters.
QString FormatarCpfCnpj(const QString& texto);
// 10 digits as "99 9999-9999", 11 as "99 99999-9999"; otherwise the digits.
QString FormatarTelefone(const QString& texto);
