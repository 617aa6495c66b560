#pragma once
// What the deboning station reads and writes: the purchase whose pieces are
// cut, the weighings stored on its entry requisition, and the conclusion of
// a piece as an entry requisition (the cuts enter stock) and an exit
// requisition (the piece leaves stock, by the sum of its cuts' weights).
// For each purchase and operation there is at most one requisition of
// each kind.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "foundation/decimal.h"

// The station's two operations, as the program's start parameter gives
// them and the requisitions store them.
extern const QString kOperacaoDesossa;      // after each piece, the next piece
extern const QString kOperacaoDestrinche;   // after each piece, the end of the run
bool OperacaoDesossaValida(const QString& operacao);

// The product codes of the purchase's items in item order, repeats kept;
// nothing when the purchase does not exist.
std::optional<QList<int>> ProdutosDaCompra(int compra);

struct PesagemDesossa {
  int CodMer = 0;      // the cut
  QString Mer;         // its description
  Decimal Qua;         // its weight
  int CodMerMas = 0;   // the piece
};

// The entry requisition of the operation and purchase; -1 when none.
int RequisicaoEntradaDesossa(const QString& operacao, int compra);
// The weighings of the piece stored on that requisition, in line order.
QList<PesagemDesossa> PesagensGravadas(int codReqMat, int peca);

struct ConclusaoDesossa {
  bool gravada = false;
  int codReqEnt = -1;          // the entry requisition found or made
  QStringList falhasEstoque;   // stock moves that failed: their lines were not written
  QString erro;                // why nothing was kept
};

// Replaces what the piece had on both requisitions by the weighings, in
// one transaction: the piece's previous entry lines and exit line are taken
// back (stock reversed) and deleted, one entry line per weighing (both
// stocks in, the cut's cost) and one exit line of their sum (both stocks
// out, the piece's cost) are written.  A stock move that fails skips its
// line; any other failure keeps nothing.
ConclusaoDesossa ConcluirPecaDesossa(const QString& operacao, int compra, int peca,
                                     const QList<PesagemDesossa>& pesagens);
