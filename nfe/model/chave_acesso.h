#pragma once
// The 44-digit access key: state (2), year and month (4), issuer's CNPJ or
// CPF (14), model (2), series (3), number (9), emission type (1), numeric code
// (8), check digit (1).  Every routine first keeps only the text's digits, so
// a key written in groups is read as well.
#include <QString>

// 44 digits, the right check digit, a valid state code, a valid AAMM, and the
// issuer's CNPJ, or, for the series 920 to 969 (issued by a person), the CPF
// of digits 10-20.
bool VerificarChaveAcesso(const QString& chave);
// The check digit of a key's first 43 digits; false (digito untouched) when
// the text does not have exactly 43 digits.
bool CalcularDigitoChaveAcesso(const QString& chave43, int& digito);
// Digits 21-22 of a key VerificarChaveAcesso accepts; empty otherwise.
QString PegarModeloChave(const QString& chave);
// Digits 1-2; 0 when they are not a number.
int PegarUFChave(const QString& chave);
// Digit 35; 0 for a key of model 59 and when it is missing.
int PegarTipoEmissaoChave(const QString& chave);
// Digits 36-43 (of model 59: 38-43); 0 when they are not a number.
int PegarCodigoNumericoChave(const QString& chave);
// The last digit; a text without digits raises EConvertError.
int PegarDigitoChave(const QString& chave);
