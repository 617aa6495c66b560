#pragma once
// The server's errors as EDatabaseError: the SQLSTATE decides the type; the
// message keeps the server's own text.
#include "foundation/erros.h"

struct pg_conn;
struct pg_result;

EDatabaseError::Tipo TipoDoSqlState(const QString& sqlState);
// The error of a failed result (r may be null when libpq gave none).
EDatabaseError ErroDoResultado(pg_conn* conn, const pg_result* r);
