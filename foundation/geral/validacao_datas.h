#pragma once
// Date checks that open tables or ask the user: the date of a movement, an
// interval typed into two date edits, and the due dates of a contract.
#include <QDate>
#include <QString>

class QLineEdit;
class TDataSet;

// False for a date before today; otherwise whether the date is not before
// the `Dat` of the table's last row (an empty table accepts it).
bool ValidarDataMovimento(const QString& tabela, const QDate& data);

// The interval typed into two date edits (masked "99/99/9999"): false for an
// empty start or an invalid date, and, with messages, for a start after the
// end.  A start on the 1st may correct the end to its month's last day.
bool ValidarIntervaloDatas(QLineEdit* inicio, QLineEdit* fim, bool mostrarMensagens);

// False, with a message, when the due date falls after the contract's next
// readjustment (fields MesBas, CaltipAlu and AnoRea of the data set); an
// impossible readjustment date raises EConvertError.
bool VerificarReajuste(const TDataSet* contrato, const QDate& vencimento);
