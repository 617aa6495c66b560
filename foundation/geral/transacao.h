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
