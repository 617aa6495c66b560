#pragma once
// The money movements of the desk cash register, without widgets: the
// desk of this computer, one cash posting (`AtuCai`), the supply and the
// two withdrawals.  The form asks the value first; each operation is then
// one transaction that moves the desk's balance, writes its cash entry and
// prints the voucher before it commits, and opens the drawer only after
// the commit.
#include <QDate>
#include <QString>
#include <optional>

#include "foundation/decimal.h"

class ImpressoraCaixa;

// One row of `Caixa` as the register uses it.
struct CaixaComputador {
  int Cod = 0;
  QString NomCom;
  Decimal SalDin;
  Decimal SalChe;
  int Cup = 0;
  QString PorCup;
};

// The active desk owned by that computer name; none when no row has it.
std::optional<CaixaComputador> LerCaixaComputador(const QString& nomeComputador);
// The desk's row read again (balances after an operation).
std::optional<CaixaComputador> LerCaixa(int codCai);

// The balance fields a posting may move.
inline const QString CampoSaldoDinheiro = QStringLiteral("SalDin");
inline const QString CampoSaldoCheque = QStringLiteral("SalChe");

// One cash movement inside the caller's transaction: Valor added to the
// desk's balance field campo (SalDin, SalChe or empty: none), then one
// `LanCai` row of type TipMovCai on the date, for the instalment codCon
// (0: none).  False when either write failed; the caller rolls back.
bool AtuCai(int codCai, const QDate& dat, int TipMovCai, const QString& campo, long long codCon, const Decimal& Valor);

// Supply (money into the drawer).  True when committed.
bool EfetuarSuprimento(ImpressoraCaixa& impressora, int codCai, const QDate& dat, const Decimal& valor);

// Cash (cheque false) or cheque withdrawal.  A value of 0 or less, or above
// the balance as it stands under the row lock, is refused with "Valor
// Incorreto" and nothing is written.  True when committed.
bool EfetuarRetirada(ImpressoraCaixa& impressora, bool cheque, int codCai, const QDate& dat, const Decimal& valor);
