#pragma once
// The instalment plan of a sale: the rows of `ParPed` with `Tip` "V".
//
// - Writing a condition chosen in the payment-conditions dialog
//   (condicoes_pagamento.h) for one sale, or for the sales that share a
//   guide form number: each selected sale gets its share of every
//   instalment rounded to two decimals, and its first instalment takes every
//   remainder (shares, the credit of this closing, taxes), so a sale's plan
//   always sums to its share of the condition's net.  The old plan, a credit
//   made for an overpaid sale and the new rows are one transaction: a
//   declined credit or a failure keeps the old plan.
// - The customer credit (`SalCreCli`, `MovCreCli`, `DesRec` on the expense
//   kind "CREDITO DE CLIENTE"): using part of a balance as a discount of a
//   sale, and turning an excess into a balance.
// - The quick split of a net value into n monthly instalments after an
//   optional down payment (pure).
//
// Money is Decimal throughout.
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "foundation/decimal.h"

class CondicoesPagamento;
struct ParcelaCondicao;
struct RecusaSobBloqueio;

// One instalment to write.
struct ParcelaPlano {
  QDate Dat;
  Decimal Val;
  int CodCat = 0;
};

// ---- Pure rules --------------------------------------------------------------

// The rows of one sale from the condition's instalments: each is the sale's
// share (valLiqVenda / totalSelecionado, 0 when the total is 0) of ValPar,
// rounded to two decimals, plus the instalment's ValImp; the first then
// takes the share of (liquidoCondicao + creditoCliente) less the sum of the
// rounded shares, and the sale's own taxes less the instalments' taxes.
std::vector<ParcelaPlano> CalcularParcelasVenda(const std::vector<ParcelaCondicao>& parcelas, Decimal valLiqVenda,
                                                Decimal totalSelecionado, Decimal liquidoCondicao,
                                                Decimal creditoCliente, Decimal valImpVenda);

// The credit to suggest after a condition: |ValTot - instalments - ValDes -
// ValPorDes| when ValTot is at least 0.01, else |ValTot|.
Decimal SugestaoCreditoCliente(Decimal valTot, Decimal somaParcelas, Decimal valDes, Decimal valPorDes);

// The quick split: a down payment above 0 first, dated hoje; then n
// instalments of (valLiq - entrada) / n rounded to two decimals (one cent
// less when n of them would exceed the amount), the remainder on the first
// of them; the first due hoje plus the days of hoje's month, each next one
// the previous plus the days of that date's month.  n 0 (or less) gives
// nothing.
std::vector<ParcelaPlano> DividirParcelasRapido(Decimal valLiq, Decimal entrada, int n, const QDate& hoje);

// The base date of the plan's terms: DatPreFat when the installation says
// so ([Geral] ParPedSaiDatFat = "1") and it is filled, else DatRec when
// [Geral] ParPedSaiDatRec = "1" and it is filled, else the sale's date.
QDate DataBasePlano(const QDate& dat, const QDate& datPreFat, const QDate& datRec, bool porDatFat, bool porDatRec);

// ---- On the database ---------------------------------------------------------

// The sale's "V" instalments, by due date then code.
std::vector<ParcelaPlano> ParcelasDaVenda(int codVenda);

// Appends instalments to the sale's plan (the quick split), in one
// transaction; false with UltimaMensagemErro on failure.  A sale posted or
// with its receivable (read on the locked row) is refused: recusa gets the
// plan table's text ("Venda já baixada"), nothing written.
bool AcrescentarParcelasVenda(int codVenda, const std::vector<ParcelaPlano>& parcelas, QString* recusa = nullptr);

// Deletes the sale's plan when its instalments do not all share the first
// one's category; true when it did.
bool LimparPlanoCategoriasMistas(int codVenda);

// The code of the expense kind "CREDITO DE CLIENTE" (case ignored);
// nothing when it is not registered.
std::optional<int> DespesaCreditoCliente();
// The customer's available credit (0 without a balance row).
std::optional<Decimal> SaldoCreditoCliente(int codCli);

// Uses q of the customer's balance as a discount of the sale, in one
// transaction: the balance less q, a `DesRec` line of -q, the sale's
// ValDesAdi and ValLiq less q.  Refused (false, nothing written) when q is
// negative, above the balance saldoMostrado, above the sale's ValLiq, or
// when the balance changed meanwhile; the caller shows the message.  The
// sale is locked first: one exported or given its receivable since the
// window read it is refused with the window's words in recusa.
bool AbaterCreditoCliente(int codVenda, int codCli, Decimal q, Decimal saldoMostrado,
                          RecusaSobBloqueio* recusa = nullptr);

// Records a credit v for the customer divided among the sales: the balance
// grows by v (a new balance row when none), and each sale gets a
// `MovCreCli` row (tipMov, today) and a `DesRec` line of v / vendas and
// its ValDesAdi and ValLiq grow by it.  Joins the caller's transaction (or
// runs its own); raises on failure.
void GravarCreditoCliente(int codCli, Decimal v, const std::vector<int>& vendas, int tipMov);

// Offers the customer a credit of the suggested value (question, then the
// dialog's credit panel) and records it for the sales of the dialog
// (GravarCreditoCliente in a transaction of its own or the caller's).
// Returns the credit recorded; 0 when declined; nothing after a failure,
// whose message was shown.
std::optional<Decimal> GerarCreditodeCliente(CondicoesPagamento& dialogo, Decimal vValCreSug, int CodCli,
                                             const std::vector<int>& vendas, int TipMov);

// ---- Building the plan from the payment-conditions dialog ---------------------

struct OpcoesPlanoVenda {
  QString CondicaoPadrao;        // "" shows the dialog
  bool PorDataFaturamento = false;   // [Geral] ParPedSaiDatFat
  bool PorDataRecebimento = false;   // [Geral] ParPedSaiDatRec
  bool UsaCreditoCliente = false;
};

enum class ResultadoPlanoVenda { NaoConfirmado, SemParcelas, Gravado, Recusado };

// Hands the sale (or its guide form group) to the dialog, and when it is
// confirmed writes its discount and, with "Juro e Parcelas", the plan of
// every selected sale; then the direct receipt.  Recusado: a declined
// credit ("Não pode confirmar" shown), a sale exported or given its
// receivable while the dialog was open (decided on the sales locked in the
// writing transaction, told with the window's words after it), or a
// failure (message shown); the old plan is kept every time.
ResultadoPlanoVenda MontarPlanoVenda(int codVenda, CondicoesPagamento& dialogo, const OpcoesPlanoVenda& opcoes);
