#pragma once
// Two workstations moving the same rows.  Rows moved together are taken in
// one order (stock rows by product), so the second workstation waits for
// the first.  When the server still aborts a transaction for a deadlock
// (40P01) or a serialization failure (40001), nothing of it was kept.  A
// few transactions that the user cannot easily start again run once more
// through RepetirSeConflito (a sale from an order or a quote, a sale's
// import, a count's conclusion and its reversal, a sale's items when their
// road owns the transaction); every other writer rolls back and tells the
// user, through TextoDaFalha (business/quadro.h), that nothing was written
// and to try again: never the server's text.
#include <QList>
#include <QString>
#include <exception>
#include <vector>

extern const QString TextoConflitoEstacoes;

// The server aborted the transaction for a conflict between workstations.
bool ConflitoEntreEstacoes(const std::exception& e);

// Runs a whole transaction (transacao opens, writes and commits it, and
// leaves nothing open when it raises), and once more when the server
// aborted it for a conflict; a second conflict reaches the caller.
template <typename Transacao>
auto RepetirSeConflito(Transacao transacao) -> decltype(transacao()) {
  try {
    return transacao();
  } catch (const std::exception& e) {
    if (!ConflitoEntreEstacoes(e)) throw;
  }
  return transacao();
}

// The stock rows at CodEstoqueAtual of the products a transaction is about
// to move together, made where missing (at zero) and locked, one product
// after the other in product order: the order every set of stock rows is
// taken in.
void BloquearLinhasEstoque(QList<int> produtos);

// The same for the transactions that leave out a line whose stock the
// database refuses: a row that cannot be made or locked is skipped (its
// line's own move then fails and is left out, as before); a conflict
// between workstations still aborts the whole transaction.
void BloquearLinhasEstoquePossiveis(QList<int> produtos);

// BloquearLinhasEstoque for the products of a document's item lines: the
// lines of `tabela` whose column `chave` holds `documento` (a table and a
// column of the program's own, never typed), all of them or only those
// whose `cod` is in `linhas`.
void BloquearEstoqueDoDocumento(const QString& tabela, const QString& chave, int documento);
void BloquearEstoqueDasLinhas(const QString& tabela, const QString& chave, int documento,
                              const std::vector<int>& linhas);
