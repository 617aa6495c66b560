#pragma once
// Edit masks as the data dictionary writes them: "mask;save;blank", e.g.
// "99/99/9999;1;_" or "00000\-000;0;_".  In the mask 0 is a required digit,
// 9 an optional digit, # a digit or sign, L/l a letter, A/a a letter or
// digit, C/c any character (upper case required, lower case optional),
// > upper-cases, < lower-cases, <> stops changing case, \ makes the next
// character literal, ! (leading blanks) has no effect here.  save 0 keeps the
// literal characters out of the field's value.
#include <QChar>
#include <QString>
#include <vector>

class QLineEdit;

struct MascaraEdicao {
  QString qt;                      // the same mask in Qt's inputMask syntax
  bool salvaLiterais = true;
  QChar branco = QLatin1Char('_');
  std::vector<bool> literal;       // per shown position: a literal character

  bool Vazia() const { return qt.isEmpty(); }
  // The field's text from the edit's displayText(): blanks as spaces,
  // literals left out when not saved; empty when nothing was typed.
  QString Valor(const QString& mostrado) const;
  // The value of an edit that uses this mask: Valor of what it shows, or
  // its plain text when there is no mask.
  QString ValorDe(const QLineEdit& edit) const;
};

MascaraEdicao ConverterMascara(const QString& mascara);
