#pragma once
// The sale received at the desk register (operation "Venda"): the payment
// dialog prefilled from the order, then one transaction that posts the
// payment's cash entries, keeps the cheques in the wallet, prints the
// coupon when the desk prints coupons and marks the order's fiscal
// document printed.  No stock and no receivable are posted here.
#include <QDate>
#include <optional>
#include <vector>

#include "finance/treasury/caixa/dados_pagamento.h"

class ImpressoraCaixa;
struct CaixaComputador;

// The dialog's prefill from the order: total, discount and increase as the
// order has them; each plan row due by today puts its value into cash (a
// later such row replaces an earlier one), each later one becomes a row of
// the instalment grid.  None when the order does not exist.
struct PrefillPagamentoCaixa {
  EntradaPagamentoCaixa entrada;
  std::vector<ParcelaPrazoCaixa> parcelas;
};
std::optional<PrefillPagamentoCaixa> LerPedidoPagamento(int codPedSai, const QDate& hoje);

// The desk register's posting of a confirmed payment inside the caller's
// transaction, for the instalment codCon (0: none): the change taken off,
// cash into SalDin, cheques into SalChe and the wallet (con 0: linked to
// no receipt), card as an entry only.  The deferred part is not posted.
// False when a write failed.
bool PostarPagamentoCaixa(int codCai, const QDate& dat, long long codCon, PagamentoCaixa& pagamento);

// The sale, once the operator confirmed its payment.  True when committed.
bool ReceberVendaCaixa(ImpressoraCaixa& impressora, const CaixaComputador& caixa, const QDate& dat, int codPedSai,
                       PagamentoCaixa pagamento);
