#pragma once
// The card vouchers of the TEF manager's answer, printed on the fiscal
// printer as the non-fiscal voucher linked to the coupon: the customer's
// copy, seven line feeds, a cut and the shop's copy.  A line the printer
// refuses is asked again.
#include <QString>

class Decimal;
class ImpressoraCaixa;
class TrocaTef;

// Network, NSU and finalisation of the last answer, sent back with the
// confirmation.
struct DadosTef {
  QString vNomRed, vNSU, vFin;
};

// True when the vouchers were printed (the voucher is left open for the
// coupon to close); dados takes the answer's values.  A failure leaves the
// coupon to the caller, which undoes the sale it belongs to.
bool ImprimirComprovanteTEF(ImpressoraCaixa& impressora, const TrocaTef& troca, const Decimal& pValCar,
                            const QString& numeroCupom, DadosTef& dados);
// The retry question of the vouchers: true for "Sim".
bool PerguntarNovaTentativaTef();
// The manager did not acknowledge: true to go on with the payment in cash
// (the card amount disabled), false to give the operation up.
bool ContinuarSemGerenciadorTef();
// Before a payment dialog the manager is asked whether it is running (ATV);
// when it does not answer, the question above.  False when the operation is
// given up; cartao tells whether the card amount can be taken.
bool ConsultarGerenciadorTef(TrocaTef& troca, bool& cartao);
