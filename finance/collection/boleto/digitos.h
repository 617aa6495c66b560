#pragma once
// Check digits of bank slips and remittance files, and the fixed-width text
// that feeds them.  Plain procedures on text: inputs are texts of decimal
// digits, and a character that is not a digit where digits are weighed
// raises EConvertError (no routine filters its input first).
//
// The installation option of descending weights (`Modulo11PesosDecrescentes`)
// is an argument: callers pass what the installation set (off by default).
#include <QString>

// Weights 2, 1, 2, ... from the last digit; every digit of every product is
// added; 10 - (sum mod 10), 10 giving 0.  The empty text gives "0".
QString Modulo10(const QString& Texto);

// Weights 2 .. Base from the last digit, starting again at 2.  Resto: the
// remainder (sum mod 11, may be "10"); otherwise 11 - remainder, or
// Substituto when that exceeds 9.  With PesosDecrescentes, Base is ignored,
// the weights run 9, 8 .. 2 from the last digit and the result is the
// remainder in both modes (10 gives Substituto when not Resto).
QString Modulo11(const QString& Texto, int Base, bool Resto, const QString& Substituto,
                 bool PesosDecrescentes = false);

// Exactly TamanhoCampo characters, upper case: the trimmed text with the
// characters outside the accepted set replaced (accented letters by their
// plain letter, the rest by blanks), padded with Preenchimento (a blank when
// it is not a digit or an ASCII letter).  Esquerda: the first characters,
// padded on the right; otherwise padded on the left, keeping the last
// characters (numbers come out zero-filled, rightmost digits kept).
QString FormatarTamanhoFixo(const QString& Texto, int TamanhoCampo, bool Esquerda, QChar Preenchimento);

// The double digit of bank 021's barcode.  The first: weights 2, 1 from the
// last digit, products above 9 less 9, 10 - (sum mod 10) (0 on a multiple of
// 10).  The second: R = remainder of Texto + first with base 7; 0 gives 0,
// above 1 gives 11 - R, 1 raises the first (9 to 0) and tries again.
int CalcularPrimeiroDigito(const QString& Texto);
int CalcularSegundoDigito(const QString& Texto, int& Primeiro, bool PesosDecrescentes = false);
QString CalcularDigitoDuplo(const QString& Texto, bool PesosDecrescentes = false);

// The check digit of the our-number ("nosso número") by the rule of the bank
// (one digit, "P", "X" or empty).  Bank 001 with an our-number neither 11 nor
// 17 long shows "Erro ao gerar boleto" and goes on; an empty code is "000"
// and gives "0"; a bank without a rule raises tMeuErro "Cálculo do dígito do
// Nosso Número não disponível para o banco " + the three-digit code.
QString CalcularDigitoNossoNumero(const QString& Banco, const QString& CodigoCedente,
                                  const QString& DigitoCodigoCedente, const QString& CodigoAgencia,
                                  const QString& CodigoPosto, const QString& NumeroConta, const QString& Carteira,
                                  const QString& NossoNumero, bool PesosDecrescentes = false);

// Right-aligned and zero-filled to n characters (the "to n digits" of the
// bank rules).
QString ZerosEsquerda(const QString& texto, int n);
