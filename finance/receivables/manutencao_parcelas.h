#pragma once
#include <optional>
// Changes to the instalments of one receivable after they were generated,
// as the register's menu items run them: the due day, the value, the due
// dates from a start date, the split of one instalment into the generator's
// series, the undo of a re-instalment batch, the offset with an advance and
// the spread over twelve months.  No widgets: the register asks for the
// values and calls these; refusals and failures are shown here.
//
// Each operation writes in one transaction (a caller's transaction is
// joined: its work then runs under a savepoint and the caller decides).  A
// failure shows its text and keeps nothing of the operation.
//
// Slip renumbering: while the configuration key AltNumBolPro is on (read
// each time), an instalment whose due date or value changes and that has a
// slip number is logged in the slip change log and loses the number, so the
// next print or remittance gives it a new one.
#include <QDate>
#include <QString>
#include <vector>

#include "foundation/decimal.h"

// AltNumBolPro read as a yes/no value (default "1").
bool RenumeracaoBoletoLigada();
// The renumbering of one instalment (before its change is written), inside
// the caller's transaction; nothing when it has no slip number or the key
// is off.  True when the number was cleared.
bool RenumerarBoletoParcela(long long parcela, const QString& motivo, bool ligada);

// "Alterar dia de Vencimento": the current instalment and every later one
// of its receivable that is not received.
bool AlterarDiaVencimento(long long parcelaAtual, const QString& diaDigitado);
// "Alterar Valor": the current instalment and every later open one.
bool AlterarValorParcelas(long long parcelaAtual, const QString& valorDigitado);
// "Alterar Data de Vencimento": every open instalment by due date, one
// calendar month apart from the typed start date.
bool AlterarDatasVencimento(int conta, const QString& inicioDigitado);

// One row of the generator's review: number, due date, value as shown.
struct LinhaDivisaoParcela {
  QString numero;
  QString vencimento;
  QString valor;
};
// "&Gerar Parcelas": row 1 overwrites the instalment, the others are new
// instalments of the same receivable; sale-contract receivables number them
// after the old number with "a", "b", ...  The instalment, locked, must
// still be open: one received meanwhile refuses ("Conta já recebida").
// valorMostrado: the instalment's value the wizard split; changed at another
// workstation meanwhile, the split is refused.
bool GravarDivisaoParcela(long long parcela, const std::vector<LinhaDivisaoParcela>& linhas,
                          std::optional<Decimal> valorMostrado = std::nullopt);

// "Desfazer Reparcelamento": the batch that created the instalment is
// removed and the instalments it replaced come back.
bool DesfazerReparcelamento(long long parcela);

// "Abater com Adiantamento" with the advance instalment chosen (its
// `SalAdiRec` balance pays the instalment, split when it is not enough).
// An instalment found received on its locked row is refused with "Conta já
// recebida" and nothing changes.
bool AbaterComAdiantamento(long long parcela, long long parcelaAdiantamento);

// The double-click on "Vlr Boleto:": the receivable spread over twelve
// monthly instalments from its first due date.
bool DividirEmDozeMeses(long long parcela);
