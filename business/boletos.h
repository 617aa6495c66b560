#pragma once
// Bank-slip numbers ("nosso número") of receivable instalments, the numbering
// rules of the slip-printing form, and the payment-term text of a plan.
//
// A slip number is text of digits whose width is part of the number: the
// rules keep it (leading zeros stay) unless they say otherwise.  Counters
// are 64-bit.
#include <QDate>
#include <QString>
#include <map>
#include <vector>

class TDataSet;

// Gives the instalment under the cursor of parcelas (`ParRec`) its slip
// number from the wallet (`carcobcc`, by codcc;car) of its collection data
// (cobranca, `DadCobRec`, under its own cursor).  Collection data without a
// wallet first takes carteira (and "Banco" as distributor for wallet 11 of
// bank 104) and, unless its write-off instruction `Bai` is "1", the
// wallet's protest instruction.  The wallet row is locked before its next
// number is read, and the instalment's number and the wallet's advance are
// one transaction (the caller's when one is open), so two workstations never
// hand out one number.  avancar false leaves the wallet's next number as it
// is (the slip form gives every instalment of one slip the same number and
// advances at its last one).  False, after the "Imprimir Boletos" message,
// when the account has no such wallet; a next number that cannot be made is
// shown and leaves the wallet unchanged.
bool AtribuirNumeroBoleto(TDataSet& parcelas, TDataSet& cobranca, const QString& banco, const QString& conta,
                          const QString& carteira, bool avancar);

// What the numbering left on one instalment: its slip number (as it was when
// it had one) and the wallet of its collection data.
struct NumeroBoletoParcela {
  QString NumBlo;
  QString Car;
};

// AtribuirNumeroBoleto for many instalments (`ParRec` codes, in the order
// they are to be numbered) at once, in a number of statements that does not
// grow with them: each instalment without collection data gets its row, the
// wallet step runs for all, and those without a number take consecutive
// numbers from their wallets, each wallet locked once, all in one
// transaction (the caller's when one is open).  saida gets every instalment.
// False, after the "Imprimir Boletos" message and before any number is
// given, when the account lacks a wallet they need; a next number that
// cannot be made is shown once, the instalment that met it keeps its number,
// the wallet stays as it was and the rest are left unnumbered (false): two
// instalments of one remittance never share a number.
bool AtribuirNumerosBoleto(const std::vector<long long>& parcelas, const QString& banco, const QString& conta,
                           const QString& carteira, std::map<long long, NumeroBoletoParcela>& saida);

// The number that follows numero for the bank: banks 748 and 756 carry the
// current year (Relogio) in the first two characters unless the number has
// exactly seven; a number longer than nine keeps its head and counts in its
// last nine.  Raises EConvertError when the counter is not a number.
QString GerarProximoNumeroBoleto(const QString& banco, const QString& numero);

// The number that follows numero under a numbering rule: 38 (ten digits,
// numbers whose weighted check is 10 skipped, at most two leading zeros
// dropped), 999 (seven-digit prefix, seven-digit sequence and its check
// digit), 1 (the last seven digits).  Any other rule gives an empty text.
// Rules 38 and 999 raise EConvertError on text that is not a number; rule 1
// reads it as 0.
QString IncrementarNossoNumero(const QString& numero, int regra);

// The payment terms ("30/60/90") of the dates (separated by ";" or line
// breaks) followed by the field `dat` of every row of plano, counted from
// base: a date on base's day of the month counts in tens of days (halves to
// the even ten: 365 gives 360).  A plano given but not open gives an empty
// text.
// Raises EConvertError on a piece that is not a date.
QString CalcularPrazosVencimentos(QString datas, TDataSet* plano, const QDate& base);
