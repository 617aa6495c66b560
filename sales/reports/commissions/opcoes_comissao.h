#pragma once
// The options of the seller commission forms, kept in \ini\ComVen.cfg,
// section "parametros".  Each form reads them over defaults of its own, so
// the twin forms share one reader and one "Configurar".
#include <QString>
#include <QStringList>

#include "foundation/decimal.h"

class TPerfil;

struct OpcoesComissao {
  int LocInd = 0;      // 0 the percentage per sale, 1 per sale item
  int SubDes = 0;      // 1: the sale's discounts lower the base
  bool BasRec = false; // commissions on received instalments
  int AcrJur = 0;      // 1: the sale's interest raises the base
  int ValPad = 3;      // default percentage when cash and term sales are alike
  int UniVal = 0;      // 1: the item's percentage field holds money per unit
  int ForCal = 0;      // 1: cash and term sales apart, settlement in instalments
  Decimal ValIndVis;   // default percentage of a cash sale (ForCal 1)
  Decimal ValIndPra;   // default percentage of a term sale (ForCal 1)
  QString DivPra;      // day offsets of the term instalments, "30,60"
  bool PagPedPen = false;  // sales whose stock is not posted earn too
  QString PlaCon;      // chart-of-accounts sequence of the payable
  bool NaoGerPag = false;  // settle without a payable
  // Not in the file: the form's rule.  False (the older form): ForCal 1
  // turns LocInd and UniVal off in every run; true (v2.1): only in a
  // sale-based run, a receipt-based one keeps the item options.
  bool ItensNoRecebimento = false;
};

// The defaults of "Pagamento de Comissão aos Vendedores".
OpcoesComissao PadroesComissaoVendedor();
// Those of "Pagamento de Comissão aos Vendedores v2.1": cash and term sales
// apart, both indices 3, no default value.
OpcoesComissao PadroesComissaoVendedor3();

QString ArquivoOpcoesComissao();   // the full path of \ini\ComVen.cfg
extern const QString kSecaoOpcoesComissao;   // "parametros"

// Whole numbers (an empty or non-numeric value gives the default), yes/no
// as whole numbers where non-zero is yes, the two percentages as decimals
// (an empty or invalid value gives 0).  With ForCal 1 the run works per
// sale and in percentages (LocInd and UniVal 0), unless the defaults keep
// the item options for a receipt-based run (ItensNoRecebimento) and BasRec
// is on.  indicesInvalidos gets the keys of the
// percentages present but not numbers (read as 0).
OpcoesComissao LerOpcoesComissao(const TPerfil& ini, const OpcoesComissao& padroes,
                                 QStringList* indicesInvalidos = nullptr);

// Writes every option missing from the section with an empty value, its
// description and, for the choices, their captions.  comNaoGerPag: also
// the older form's "Não Gerar Pagar", which the newer one does not offer.
void CompletarOpcoesComissao(TPerfil& ini, bool comNaoGerPag = true);

// The day offsets of DivPra ("" counts as "0"); false when one is not a
// whole number.
bool DiasPrazoComissao(const QString& divPra, QList<int>& dias);
