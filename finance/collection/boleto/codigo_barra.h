#pragma once
// The 44-digit barcode of a bank slip, its typeable line and its
// Interleaved 2 of 5 bar pattern.
//
//   positions  1-3 bank, 4 currency "9", 5 general check digit,
//              6-9 due-date factor, 10-19 value in cents, 20-44 free field
//
// The picture of the pattern is finance/collection/imagem_codigo_barra.h.
#include <QDate>
#include <QString>

class TgbTitulo;

class TgbCobCodBar {
public:
  TgbCobCodBar() = default;
  explicit TgbCobCodBar(QString codigo) : Codigo(std::move(codigo)) {}
  QString Codigo;   // the 44 digits
  // Five fields separated by blanks: three with their modulo-10 digit
  // ("99999.99999"), the general digit, the factor and value.
  QString LinhaDigitavel() const;
  // The bars and spaces, "1" wide and "0" narrow (see PadraoBarras).
  QString Padrao() const;
};

// Days from 07/10/1997 to the due date, as four digits.  From 22/02/2025
// (10,000 days) the factor starts again at 1000 every 9,000 days, so that
// no due date ever gives 0000, which means "no due date".
QString FatorVencimento(const QDate& vencimento);
// The date of a factor: the date of its 9,000-day cycle nearest to
// referencia.  "0000" and anything that is not four digits give a null date.
QDate DataDoFatorVencimento(const QString& fator, const QDate& referencia);

// The Interleaved 2 of 5 pattern: "0000" (start), the digits two by two
// (the first's elements as bars, the second's as spaces, interleaved; an
// odd count gets a 0 in front), "100" (stop).  "Erro" when a character is
// not a digit.
QString PadraoBarras(const QString& digitos);

// The free field (25 digits) of the title's bank; a bank without a layout
// raises tMeuErro (implemented in campo_livre.cpp).
QString CampoLivre(const TgbTitulo& titulo);

// The whole barcode of a title; raises tMeuErro "Linha Digitável Incorreta,
// ..." when it does not come to 44 characters, EConvertError on a character
// that is not a digit.
QString MontarCodigoBarra(const TgbTitulo& titulo);
