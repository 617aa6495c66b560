#pragma once
// Edit locks: session-level advisory locks on (table, key).  They are not a
// transaction, survive commits and rollbacks, and end with Desbloquear or
// with the session.  A lock held elsewhere raises EDatabaseError Bloqueio
// whose Detentor is the holder's application_name.
#include <QString>
#include <cstdint>
#include <vector>

#include "foundation/db/valor.h"
#include "foundation/erros.h"

class TConexao;

// A stable 64-bit hash (FNV-1a) of the table name and the key values.
std::int64_t ChaveBloqueio(const QString& tabela, const std::vector<Valor>& chave);

// tabela names the table in the error (Campo) when the row is held.
void Bloquear(TConexao& c, std::int64_t chave, const QString& tabela = QString());
void Desbloquear(TConexao& c, std::int64_t chave);

// The application_name of another session holding a lock on the table (a
// row lock of a running transaction); empty when none is found.
QString DetentorDaTabela(TConexao& c, const QString& tabela);
// The error for a row held by another session.
EDatabaseError ErroBloqueio(const QString& detentor, const QString& sqlState = QString(),
                            const QString& tabela = QString());
