#pragma once
// The fiscal coupon of a sale paid at the desk cash register, one routine
// per way the register reaches its printer:
// - ImprimirCupom: the text channel (the desk register's coupon, the
//   instalment receipt and "Imprimir Cupom"), or ImprimirCupomAlternativo
//   whenever the alternative library's marker file exists;
// - ImprimirCupomNovo: the library calls with the card paid through TEF
//   (the sale of the card register).
//
// Each returns true when the printer closed the coupon and its rows were
// written to `cupom` and `IteCup`.  The rows join the caller's transaction
// (the caller commits or rolls back the whole sale); nothing is written
// after a failure, and a coupon already opened is cancelled on the printer.
// Their notices wait for the caller's transaction to close.
// With both an increase and a discount the printer gets their net.
#include <QString>
#include <optional>
#include <vector>

#include "foundation/decimal.h"

class ImpressoraCaixa;
class TrocaTef;
struct DadosTef;

// The sale as the order-reading dialog holds it: the order and, for each
// item, its quantity and price with its product's data.
struct ItemVendaCaixa {
  QString CodBar, Mer, Uni;
  Decimal AliIcm, QuaVen, ValVen;
};
struct VendaCaixa {
  int Cod = 0;
  int CodCli = 0;
  Decimal ValBru;
  std::vector<ItemVendaCaixa> Itens;
};

// The order codPedSai and its items, each with its own product; a missing
// product leaves its code in codMerFaltando.
enum class LeituraVendaCaixa { Lida, SemPedido, SemMercadoria };
LeituraVendaCaixa LerVendaCaixa(int codPedSai, VendaCaixa& venda, int& codMerFaltando);

// The amounts of the payment: discount, increase, and the parts deferred,
// by card, by cheque and in cash.
struct ValoresCupomCaixa {
  Decimal ValDes, ValJur, ValPra, ValCar, ValChe, ValDin;
};

// True when the alternative library's marker file exists.
bool ImpressoraAlternativaCaixa();

// vCodConRec: the receivable made for the sale (empty: none); vCodCup
// receives the coupon row's key.
bool ImprimirCupom(ImpressoraCaixa& impressora, const VendaCaixa& venda, const ValoresCupomCaixa& valores,
                   const QString& vCodConRec, int& vCodCup);
bool ImprimirCupomAlternativo(ImpressoraCaixa& impressora, const VendaCaixa& venda, const ValoresCupomCaixa& valores,
                              const QString& vCodConRec, int& vCodCup);
// The customer's CPF for the newer coupon, asked before the sale's
// transaction opens; none when the operator cancelled.
std::optional<QString> PerguntarCpfCupomNovo();
// Reads the order codPedSai and its items itself; numeroCupom receives the
// printer's coupon number and vCodCup the coupon row's key; vCodConRec:
// the receivable made for the sale (empty: none), kept on the coupon row so
// that cancelling the coupon undoes it.  A card part is only authorised:
// its vouchers follow the commit.
bool ImprimirCupomNovo(ImpressoraCaixa& impressora, TrocaTef& troca, int codPedSai, const ValoresCupomCaixa& valores,
                       const QString& cpf, QString& numeroCupom, int& vCodCup, const QString& vCodConRec = QString());
// After the sale's commit, with no transaction open: the card vouchers of
// the committed coupon codCup (re-read, so a reprint prints what was
// committed), each refusal asked again, then the card confirmed.  False,
// with the card not confirmed, when they were given up or the coupon is
// gone; the caller then undoes the sale.  dados takes the answer's values.
bool ImprimirComprovantesCupomNovo(ImpressoraCaixa& impressora, TrocaTef& troca, int codCup, const Decimal& valorCartao,
                                   DadosTef& dados);
