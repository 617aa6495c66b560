#pragma once
// The 44-digit access key that the file's document registers carry when
// they build one: state, year and month, CNPJ, model, series, number, then
// emission type "1" and an eight-digit numeric code (a nine-digit code and
// no type before 01/04/2011), and the check digit.
#include <QDate>
#include <QString>

// False, with chave empty, when the key cannot be built.  A text shorter
// than 43 characters (a CPF issuer) or with a non-digit gets check digit 0.
bool GerarChaveNFe(QString& chave, const QString& uf, const QString& cnpj, const QDate& emissao, int numero,
                   int serie, int modelo, int codigoNumerico, int tipoEmissao = 1);
