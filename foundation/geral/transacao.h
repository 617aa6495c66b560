#pragma once
// A multi-step change as one transaction that can never be left open.
//
//   TransacaoGuarda t;        // IniciarTransacao: commits (and logs) anything
//   ...the updates...         // left open, then begins
//   t.Confirmar();            // commit
//
// Leaving the scope without Confirmar (an exception, an early return) rolls
// the transaction back, so nothing half-done is kept and no transaction is
// left for the next IniciarTransacao to commit.
#include <QPointer>
#include <QString>
#include <memory>

class TConexao;

class TransacaoGuarda {
public:
  TransacaoGuarda();             // on the global Conexao
  ~TransacaoGuarda();            // rolls back unless confirmed
  TransacaoGuarda(const TransacaoGuarda&) = delete;
  TransacaoGuarda& operator=(const TransacaoGuarda&) = delete;

  void Confirmar();              // commits; raises when the server refuses (nothing kept)
  bool Confirmada() const { return confirmada_; }

private:
  QPointer<TConexao> conexao_;   // null once the connection is freed
  bool confirmada_ = false;
};

// A step that may fail while the work around it goes on (one tax row, one
// stock row).  PostgreSQL aborts a whole transaction at its first error, so
// inside a transaction the step runs under a savepoint: Confirmar keeps its
// work, leaving the scope otherwise undoes that work alone and the
// transaction goes on.  Outside a transaction every statement stands alone
// and nothing is sent.
class PontoSalvamento {
public:
  PontoSalvamento();             // on the global Conexao
  ~PontoSalvamento();            // rolls back to the point unless confirmed
  PontoSalvamento(const PontoSalvamento&) = delete;
  PontoSalvamento& operator=(const PontoSalvamento&) = delete;

  void Confirmar();              // releases the point

private:
  QPointer<TConexao> conexao_;   // null: no transaction was open
  QString nome_;
  bool confirmado_ = false;
};

// The transaction of a shared procedure that "starts a transaction": it owns
// one only when none is open (commit on Confirmar, rollback otherwise).
// Inside a caller's transaction it joins it and never commits it; its work
// runs under a savepoint, so a failure undoes that work alone and the
// caller decides about the rest.
class TransacaoProcedimento {
public:
  TransacaoProcedimento();
  ~TransacaoProcedimento();
  TransacaoProcedimento(const TransacaoProcedimento&) = delete;
  TransacaoProcedimento& operator=(const TransacaoProcedimento&) = delete;

  void Confirmar();
  bool Propria() const { return propria_ != nullptr; }

private:
  std::unique_ptr<TransacaoGuarda> propria_;
  std::unique_ptr<PontoSalvamento> ponto_;
};
