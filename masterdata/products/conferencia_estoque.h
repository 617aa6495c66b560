#pragma once
// The stock recount's database work, without windows: the estimated stock
// of each active variant at the current stock location rebuilt from the
// documents that move stock, and the fiscal stock from the invoices.
//
// It works set-based: one statement sums every counting pair of item and
// header tables (business/contagem_estoque.h), grouped by variant, compares
// the sums with the stored values at two decimals and updates only the
// rows that differ, returning them.  By default that is one statement for
// every variant; the product register's recount runs it in batches to show
// its progress and be cancelled.  Each batch is atomic on its own; the
// recount as a whole is not (other workstations are asked to leave the
// system), so a recount stopped between batches keeps what it wrote.
// Pairs whose tables or columns this installation lacks (a module that is
// off, a document not in the schema) count nothing.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "business/contagem_estoque.h"
#include "foundation/decimal.h"

struct CorrecaoEstoque {
  int codmer = 0;
  QString referencia;
  Decimal antigo, novo;
  bool fiscal = false;   // mercador.estfis; otherwise IteEst.estest
};

struct OpcoesConferencia {
  QString referencia;      // "Atual": only this reference; empty: every active variant
  int codEstoque = 0;      // IteEst.codest written
  bool filtrarEmpresas = false;   // headers kept to the companies of codEstoque
  bool producao = false;   // production transfers count
  bool notaFiscal = false; // the fiscal stock is recounted
  int lote = 0;            // variants per statement; 0: all in one
};

class ConferenciaEstoque {
public:
  explicit ConferenciaEstoque(OpcoesConferencia opcoes);

  // The tables the recount reads by variant (the document items and the
  // stock rows) that have no index on their product column.  The start-up's
  // schema upkeep makes them; the product register's recount still offers
  // to make one that is missing (CriarIndiceProdutoEstoque).
  std::vector<ColunaProdutoEstoque> ColunasSemIndice() const;

  // Reads the variants to recount (cod descending: the last first).
  void Preparar();
  int TotalVariantes() const { return static_cast<int>(variantes_.size()); }
  int Visitadas() const { return proxima_; }
  // The reference of the next variant to be recounted.
  QString ReferenciaAtual() const;
  bool Terminou() const { return proxima_ >= TotalVariantes(); }
  // Recounts the next batch in one statement; the corrections written.
  std::vector<CorrecaoEstoque> ProximoLote();

  // The statement of a batch ($1 the variants as an integer array, $2 the
  // stock location), built from the dictionary of pairs and the catalogue.
  QString SqlLote() const { return sql_; }

private:
  QString MontarSql();
  OpcoesConferencia opcoes_;
  struct Variante { int cod; QString referencia; };
  std::vector<Variante> variantes_;
  int proxima_ = 0;
  std::vector<ColunaProdutoEstoque> colunasProduto_;
  QString sql_;
};

// The options of the stock check for the current company and location, as
// the product register runs it on every variant.
OpcoesConferencia OpcoesConferenciaAtual();
// The whole stock check without windows, in one statement (the indexes are
// the start-up's).  Raises EDatabaseError when it fails.
void ConferirEstoqueTodo(const OpcoesConferencia& opcoes);

// The sales table carries the export mark and no sale was exported: this
// installation receives its data from other branches.
bool FilialRecebeDados();
