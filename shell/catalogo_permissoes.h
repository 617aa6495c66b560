#pragma once
// Seeding of the permission catalogue at start-up.
//
// Every key line (chaves_permissao.h) is looked up in `cadastro` by its key
// (without regard to case, as the checks find keys): a missing key is
// inserted with its area, caption (cut to 30 characters) and default; an
// existing key gets its area rewritten when it differs, and its caption only
// while the row still shows its raw key (or nothing): a caption someone
// changed is kept.  Its default is never changed.  Then the keys derived from rows
// (foundation/geral/chaves_registro.h: accounts, companies with a grant row
// for every user that has none, cost centres), inserted only when missing;
// a table that does not exist gives no keys.
//
// The catalogue is read once and compared in memory, so a second start
// writes nothing.  Everything runs in one transaction; a row that fails is
// undone alone (savepoint) and the seeding goes on, unreported.
#include <QString>
#include <QStringList>
#include <functional>

// detalhe: the splash's detail line (may be empty).  Returns the number of
// rows written (inserted or changed), grants included.
int SemearCatalogoPermissoes(const QStringList& linhas,
                             const std::function<void(const QString&)>& detalhe = {});
