#pragma once
// The money side of a purchase, without widgets: its instalment plan
// (`ParPed` of kind "C", paid to the supplier, and "F", paid to the freight
// supplier, read and replaced by kind and purchase code only, so rows of
// other documents sharing the table are never touched), the freight
// decision, the payables it generates and their reversal, its expenses and
// the values its dialogs are given.
#include <QDate>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

#include "business/bloqueio_parcelas.h"
#include "business/condicoes_pagamento.h"
#include "foundation/decimal.h"
#include "purchasing/entry/compra_lida.h"

// The refusal of a change to the instalments or transport of a purchase:
// exported first, then posted; none when they may change.
std::optional<RecusaSobBloqueio> RecusaParcelasCompra(const CompraLida& compra);

// The guard asked before the change (shows the refusal; false then).
bool ParcelasCompraEditaveis(int codPed);

// One instalment of the purchase deleted, the guards checked again under
// the purchase's lock.  False: refused (shown) or failed (text in
// UltimaMensagemErro).
bool ExcluirParcelaCompra(int codPed, int codParcela);

// The purchase's transport row as the freight decision reads it.
struct TransporteCompra {
  bool Existe = false;
  QString SitFre;      // "0": the issuer pays the freight
  int CodTraFre = 0;   // the supplier paid for the freight (0: none)
};
TransporteCompra LerTransporteCompra(int codPed);

// Who is paid the freight: with the supplier's instalments, nobody (the
// issuer pays it) or a freight supplier of its own.
enum class DestinoFrete { Fornecedor, Nenhum, FornecedorFrete };
struct DecisaoFrete {
  DestinoFrete Destino = DestinoFrete::Fornecedor;
  int CodFornecedorFrete = 0;
};
DecisaoFrete DecidirFreteCompra(const TransporteCompra& t, int codFor);

// The purchase's values the money operations read.
struct ValoresCompra {
  int CodFor = 0, Bai = 0, AplCus = 0;
  QDate Dat;
  Decimal ValBru, ValImp, ValFre, ValDes, ValDesAdi;
};
bool LerValoresCompra(int codPed, ValoresCompra& v);

// The amount the payment conditions split: goods − discount + expenses,
// with the freight when the supplier is paid it.
Decimal ValorCondicoesCompra(const ValoresCompra& v, bool freteComFornecedor);
// The allocation's amount: goods + freight − discount + taxes (the expenses
// are not part of it).
Decimal ValorPlanoContasCompra(const ValoresCompra& v);

// One instalment row to write.
struct ParcelaCompra {
  int CodCat = 0;
  QDate Dat;
  Decimal Val;
};
// The supplier's rows from the dialog's instalments: each its value and
// its taxes; the first row takes what the instalments leave of the amount
// split and of the purchase's taxes.
QList<ParcelaCompra> PlanoParcelasCompra(const std::vector<ParcelaCondicao>& parcelas, const Decimal& valor,
                                         const Decimal& valImp);

// Replaces the purchase's "C" and "F" rows by these "C" rows (none when
// the dialog's choice was not "Juro e Parcelas"), in one transaction with
// the purchase locked and its guards checked again.
bool GravarParcelasCompra(int codPed, const QList<ParcelaCompra>& parcelas);
// Adds the freight's "F" rows (their values as the dialog split them) and
// gives the first "C" row what they leave of the freight, in one
// transaction.
bool GravarParcelasFreteCompra(int codPed, const std::vector<ParcelaCondicao>& parcelas, const Decimal& valFre);

// The expenses' total written to the header (to 4 decimals), inside the
// caller's transaction (the expenses dialog's, with its rows), when the
// purchase, locked, is still open: one posted or gone raises
// RecusaSobBloqueio.
void GravarDespesasCompraNaTransacao(int codPed, const Decimal& total);
// The costs were applied from the purchase.
void MarcarCustoAplicadoCompra(int codPed);

// The payables of the purchase undone: the questions of each paid
// instalment's reversal asked before anything is written, then each payment
// reversed, the payable released from the purchase and deleted, the
// purchase reopened and the reversal logged, all in one transaction (a
// caller's when one is open).  False: nothing kept, the reason in
// UltimaMensagemErro (empty when it was already shown).
bool EstornarFinanceiroCompra(int codPed);

// The older stock posting (its menu entries stay hidden): every item moves
// the actual stock of its product (+ posting, − reversal) and the purchase
// is marked posted or open, in one transaction; a missing product or a
// failed move keeps everything.  False with the reason in
// UltimaMensagemErro.
bool BaixarEstoqueCompra(int codPed, bool estornar);
