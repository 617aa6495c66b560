#pragma once
// Whether a piece of work holds a transaction open on the global connection.

// True while a transaction is open on the global connection (a form's work
// waiting on a dialog).  A timer's tick that would write then does nothing
// and tries again on its next tick: on the one shared connection its
// statements would join that work, and its own transaction would commit it.
bool TransacaoAbertaNaConexao();
