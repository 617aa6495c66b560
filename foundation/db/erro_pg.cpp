#include "foundation/db/erro_pg.h"

#include <libpq-fe.h>

namespace {
QString Campo(const PGresult* r, int campo) {
  const char* t = r ? PQresultErrorField(r, campo) : nullptr;
  return t ? QString::fromUtf8(t) : QString();
}

// The server names a missing table or column only inside its message
// ('relation "x" does not exist', in whatever language it speaks), always
// between double quotes.
QString NomeEntreAspas(const QString& mensagem) {
  const qsizetype i = mensagem.indexOf(u'"');
  const qsizetype j = i < 0 ? -1 : mensagem.indexOf(u'"', i + 1);
  return j < 0 ? QString() : mensagem.mid(i + 1, j - i - 1);
}
}  // namespace

EDatabaseError::Tipo TipoDoSqlState(const QString& s) {
  using T = EDatabaseError::Tipo;
  if (s == QStringLiteral("23505")) return T::ChaveDuplicada;
  if (s == QStringLiteral("55P03")) return T::Bloqueio;
  if (s == QStringLiteral("42P01")) return T::TabelaInexistente;
  if (s == QStringLiteral("42703")) return T::ColunaInexistente;
  if (s == QStringLiteral("23502")) return T::CampoObrigatorio;
  if (s == QStringLiteral("22P02") || s == QStringLiteral("22007") || s == QStringLiteral("22008")) return T::Conversao;
  if (s == QStringLiteral("22003")) return T::ForaDeFaixa;
  if (s.startsWith(QStringLiteral("08")) || s == QStringLiteral("57P01")) return T::ConexaoPerdida;
  return T::Outro;
}

EDatabaseError ErroDoResultado(pg_conn* conn, const pg_result* r) {
  QString estado = Campo(r, PG_DIAG_SQLSTATE);
  QString mensagem = Campo(r, PG_DIAG_MESSAGE_PRIMARY);
  if (mensagem.isEmpty()) mensagem = QString::fromUtf8(conn ? PQerrorMessage(conn) : "").trimmed();
  QString detalhe = Campo(r, PG_DIAG_MESSAGE_DETAIL);
  if (!detalhe.isEmpty()) mensagem += u'\n' + detalhe;
  auto tipo = TipoDoSqlState(estado);
  if (estado.isEmpty() && (!conn || PQstatus(conn) == CONNECTION_BAD))
    tipo = EDatabaseError::Tipo::ConexaoPerdida;
  QString campo = Campo(r, PG_DIAG_COLUMN_NAME);
  if (campo.isEmpty()) campo = Campo(r, PG_DIAG_TABLE_NAME);
  if (campo.isEmpty() && (tipo == EDatabaseError::Tipo::TabelaInexistente ||
                          tipo == EDatabaseError::Tipo::ColunaInexistente))
    campo = NomeEntreAspas(Campo(r, PG_DIAG_MESSAGE_PRIMARY));
  return EDatabaseError(tipo, mensagem, estado, campo);
}
