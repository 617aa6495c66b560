#pragma once
// An invoice item as the item commands write it: the row filled from the
// product register and the typed value, and the note's totals moved by an
// item going in or out.  Joins the caller's transaction.
#include <QString>

#include "foundation/decimal.h"

class TDataSet;

// The note an item goes into, as its header stands.
struct NotaDoItem {
  int c = 0, cod = 0, codCli = 0, ent = 0;
  QString proTer, cfop, codCatCfo, uf, codTipCliFat;
};

// How the typed unit value is read: as money (4 decimals), with every
// digit typed (a unit format of more than 4 decimals), or as the foreign
// currency value of an import (the value in reais comes later, from the
// import expenses).
enum class LeituraValorItem { Moeda, Precisao, MoedaEstrangeira };

struct ItemDigitadoNota {
  int codMer = 0;
  Decimal qua;
  QString valor;        // as typed, in the workstation's format
  QString observacao;   // the dialog's description memo
};

struct OpcoesItemNota {
  bool simplesNacional = false;   // CRT 1: the item carries a CSOSN
  LeituraValorItem leitura = LeituraValorItem::Moeda;
  QString colunaDescricao = QStringLiteral("mer");
};

// How a unit format ("%8.2n") reads typed values: more than 4 decimals
// keeps every digit.
LeituraValorItem LeituraPorFormato(const QString& formatoValor);

// Fills the appended row of `itens` (over `IteNotFi`) from the product and
// the typed values; the caller posts it.  False when the product is not in
// the register.
bool PreencherItemNota(TDataSet& itens, const NotaDoItem& nota, const ItemDigitadoNota& item,
                       const OpcoesItemNota& opcoes);

// The note's gross value, net value and quantity moved by an item's total
// (quantity × unit value at cents) and quantity: sinal 1 in, -1 out;
// impostos: the signed tax balance moved with it into the net value.
void MoverTotaisNota(int c, int codItem, int sinal, const Decimal& impostos);

// The last fiscal purchase price of a received entry note's product.
void GravarUltimaCompraFiscal(int codMer, const QString& valVen);
