#pragma once
// Notices of a shared procedure that runs inside a caller's transaction and
// goes on after telling something (a step it could not finish, a value it
// corrected).  Shown at once no transaction is open; otherwise kept until
// the transaction closes, so the caller's rows are never held locked while
// a notice waits for its OK.
#include <QString>

// Shows the notice now, or once the open transaction on the global
// connection has been committed or rolled back.
void AvisarAposTransacao(const QString& titulo, const QString& texto, int figura = 1);

// Shows the notices kept so far, in the order they were given (nothing
// while a transaction is still open).  The transaction guard calls it when
// it closes; an operation that commits on the connection by hand calls it
// after its commit.
void MostrarAvisosAdiados();
