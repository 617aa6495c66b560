#pragma once
// The reading documents (`LeiEtiPro`, items `IteLeiEtiPro`) shared by the
// per-employee and the operator-efficiency stations, without windows.  A
// document belongs to one day: from the next day on it takes no reading
// and no item deletion (it can still be deleted whole).  Its `QuaTot` is
// always the sum of its items' `Qua`: each write changes both in one
// transaction, after re-reading the document under its row lock.  Refusals
// and failures are shown once the transaction has closed.
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "foundation/decimal.h"

struct ItemLeitura {
  std::optional<int> codPedPro;
  int codMer = 0;
  std::optional<int> codDetOpe;
  Decimal qua;
};

// A new document dated today by the current user; codVen for the
// per-employee station, codPedPro for the efficiency one.  Its code.
int NovoDocumentoLeitura(std::optional<int> codVen, std::optional<int> codPedPro, const QString& obs);
// The last document (the stations open on it); nothing when there is none.
std::optional<int> UltimoDocumentoLeitura();

// A document dated before today refuses changes; true (after the message)
// when refused.
bool RecusarDocumentoRetroativo(const QDate& dat);

// Writes the items and raises the total by their quantities.  False after
// the message, with nothing written.
bool InserirItensLeitura(int codDoc, const std::vector<ItemLeitura>& itens);

// The per-employee reading: a stage label of twenty digits gives one item.
// Any other text: "Código incorreto!" and nothing written.
bool LerEtiquetaFuncionario(int codDoc, const QString& codigo);

// The efficiency reading: a copy of every item of the first transfer of the
// document's order (product and quantity, no detail).  An order without a
// transfer adds nothing and says so.
bool LerEtiquetaEficiencia(int codDoc);

// Deletes one item and lowers the total by its quantity.  False after the
// message.  (The question is the caller's, asked before.)
bool ExcluirItemLeitura(int codDoc, int codItem);
// Deletes the document with its items.  False after the message.
bool ExcluirDocumentoLeitura(int codDoc);

// The print's running text of sizes: the size read as a number and rounded,
// empty for "0" or a size that is not a number, padded on the left to five
// characters and appended.
QString AcrescentarTamanho(const QString& tamanhos, const QString& tamanho);
