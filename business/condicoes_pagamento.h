#pragma once
// The payment-conditions dialog as the document forms see it (the sales
// order, the nota fiscal, the customer order and the other members of the
// document template).  The dialog itself (class TmovConPag) belongs to the
// receivables, above all of them; a form creates it by class name
// (CriarFormulario("TmovConPag")) and talks to it only through this
// interface, so the form works whichever implementation is registered, and
// the entries that need it stay hidden while none is.
//
// A caller fills the dialog (Preparar), then either shows it (MostrarModal)
// or only runs its show handler (PrepararCondicaoPadrao) when a default
// condition is given; afterwards it reads the chosen condition, the
// instalments, the sales concerned and the apply choice.  The credit panel
// `pGerCreCli` and the direct receipt are the dialog's too.
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "business/tec.h"
#include "foundation/decimal.h"

// What the sales form gives the dialog before it is shown.
struct EntradaCondicoesPagamento {
  Decimal ValBru;          // the total to be paid
  Decimal ValImp;          // the sale's taxes charged on top
  QString vCodPed;         // the sale codes, separated by ","
  QString vCli;            // customer name as the sale shows it
  int vCodCli = 0;
  QString vDatEmi;         // the sale's date "dd/mm/yyyy"
  QString vCodForPag;      // payment form ("" none)
  QString vCodPlaCon;      // chart-of-accounts code ("" when the sale has no such field)
  QString ConPad;          // the condition to apply ("30/60/90", "0"); "" lets the user choose
  QDate DatVen;            // the base date of the due dates
  QChar TipMov = u'V';     // 'V' sale, 'O' customer order or quote
  bool vAtiRec = false;    // receiving allowed: the dialog opens in receipt mode
  bool vPed = false;       // the documents are customer orders
};

// The chosen condition (`cdsConPag`'s current row).
struct CondicaoEscolhida {
  Decimal Por;             // interest %, negative for a discount
  Decimal PorDes;          // discount %
  Decimal ValDes;          // discount value
  Decimal ValPorDes;       // value of the % discount
  Decimal ValTot;          // total
  Decimal ValLiq;          // net
};

// One instalment (`cdsPar`), in the order of condition and due date.
struct ParcelaCondicao {
  QDate DatVen;
  Decimal ValPar;          // the instalment, taxes not included
  Decimal ValImp;          // the instalment's share of the taxes
  int CodCat = 0;          // payment category
  Decimal PorImp;
};

// One sale concerned (`cdsPedSai`).
struct VendaCondicao {
  bool Sel = true;         // selected for the plan
  int CodPed = 0;
  Decimal ValLiq;
};

class CondicoesPagamento : public CondicoesPagamentoTEC {
public:
  // The fields the form gives (see EntradaCondicoesPagamento).
  virtual void Preparar(const EntradaCondicoesPagamento& entrada) = 0;
  // Runs only the show handler, which prepares the instalments of the
  // default condition `ConPad`; the caller then reads them as confirmed.
  virtual void PrepararCondicaoPadrao() = 0;
  // Shows the dialog modally; true when it was confirmed (OK).
  virtual bool MostrarModal() = 0;

  virtual CondicaoEscolhida cdsConPag() const = 0;
  virtual std::vector<ParcelaCondicao> Parcelas() const = 0;
  virtual std::vector<VendaCondicao> cdsPedSai() const = 0;
  // The total net value of the selected sales.
  virtual Decimal eValTotVenSel() const = 0;
  // The dialog shows its discount panel `pDes`.
  virtual bool pDesVisivel() const = 0;
  // `rgApl` is on its second item, "Juro e Parcelas": rebuild the plan.
  virtual bool AplicarJuroEParcelas() const = 0;
  // "Excluir Parcela" (`bExcPar`) shows: the user switched the dialog to
  // receiving, so the caller receives at once after writing the plan.
  virtual bool bExcParVisivel() const = 0;

  // The customer credit of this closing: its value and whether one was made
  // or used.
  virtual Decimal vValCreCli() const = 0;
  virtual void DefinirValorCreditoCliente(Decimal valor) = 0;
  virtual bool vTemCreCli() const = 0;
  virtual void DefinirTemCreditoCliente(bool tem) = 0;
  // The credit panel `pGerCreCli` shown modally with the caption "Gerar
  // crédito para o cliente": "Saldo Atual:" (`eSalAtuCreCli`, empty when
  // the customer has no balance), "Cliente:" (`eCodCli_n11`) and "Valor do
  // crédito:" (`eValCreCli`, filled with the suggestion, editable).  True on
  // OK with the typed value in valor (nothing when it is not a number).
  virtual bool PainelGerarCredito(const QString& saldoAtual, int codCli, const QString& sugestao,
                                  std::optional<Decimal>& valor) = 0;

  // The sale date handed over before the direct receipt ("dd/mm/yyyy").
  virtual void DefinirDatRec(const QString& datRec) = 0;
  // Receives the selected sales at once when the dialog was asked to.
  virtual void ReceberDiretoDoCondicoesDePagamento() = 0;
};

// The dialog's class name in the form registry.
inline constexpr const char* ClasseCondicoesPagamento = "TmovConPag";
