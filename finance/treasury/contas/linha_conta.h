#pragma once
// "Alterar Conta": what the typeable line of one slip that the bank issued
// for an account tells of the account and of its wallet.  The line's first
// three fields carry the bank, the currency and the bank's free field of
// the barcode, each with its modulo-10 digit.
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

// The 29 digits without the three check digits (bank, currency, free
// field), or nothing when a field is not all digits of its length
// (10, 11, 11; dots and blanks ignored) or its check digit is wrong.
std::optional<QString> DigitosLinhaConta(const QString& campo1, const QString& campo2, const QString& campo3);

// The banks whose line is understood.
bool LinhaContaConhecida(const QString& digitos);
// Bank 104 asks whether its our-number has 15 digits.
bool LinhaContaPerguntaNossoNumero(const QString& digitos);

using ValoresLinha = QList<QPair<QString, QString>>;   // field, value, in order
struct CamposLinhaConta {
  ValoresLinha conta;      // fields of `CC`
  ValoresLinha carteira;   // fields of the new `CarCobCc` row
};

// The account's and the new wallet's fields from the 29 digits of a known
// bank; nossoNumero15: the answer of bank 104's question.
CamposLinhaConta CamposDaLinhaConta(const QString& digitos, bool nossoNumero15);
