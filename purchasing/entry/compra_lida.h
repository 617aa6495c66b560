#pragma once
// A purchase header as the item and tax operations decide on it, read again
// under its row lock inside the writing transaction, and the transaction
// those operations run in.
#include <QDate>
#include <QString>

#include "business/bloqueio_parcelas.h"
#include "business/quadro.h"
#include "foundation/geral/transacao.h"

struct CompraLida {
  int cod = 0, bai = 0, exportou = 0;
  QDate dat;
};

// False when the purchase does not exist.  trancar: the row locked (inside
// the caller's transaction).  `exportou` counts only where the table has it.
bool LerCompra(int cod, CompraLida& compra, bool trancar = false);

// Runs passo in one transaction.  A refusal raised under the lock
// (RecusaSobBloqueio) rolls back and is shown once the transaction has
// closed, UltimaMensagemErro left empty; any other failure rolls back and
// leaves falha + its text in UltimaMensagemErro for the caller to show.
// False: nothing of passo is kept.
template <typename Passo>
bool EmTransacaoCompra(const QString& falha, Passo passo) {
  UltimaMensagemErro.clear();
  try {
    TransacaoGuarda transacao;
    if (!passo()) return false;
    transacao.Confirmar();
    return true;
  } catch (const RecusaSobBloqueio& r) {
    return MostrarRecusaSobBloqueio(r);
  } catch (const std::exception& e) {
    UltimaMensagemErro = falha + TextoDaFalha(e);
    return false;
  }
}
