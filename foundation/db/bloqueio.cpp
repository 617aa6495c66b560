#include "foundation/db/bloqueio.h"

#include "foundation/db/conexao.h"
#include "foundation/db/resultado.h"

namespace {
std::uint64_t Fnv(std::uint64_t h, const QByteArray& bytes) {
  for (char c : bytes) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ULL;
  }
  return h;
}

// pg_locks shows a bigint advisory key as classid (high half) and objid
// (low half), with objsubid 1.
QString DetentorAdvisory(TConexao& c, std::int64_t chave) {
  const auto u = static_cast<std::uint64_t>(chave);
  ResultadoPg r = ExecutarPg(c, QStringLiteral(
      "select coalesce(a.application_name, '') from pg_locks l join pg_stat_activity a on a.pid = l.pid"
      " where l.locktype = 'advisory' and l.granted and l.objsubid = 1"
      // Advisory keys belong to one database; another base may hold the same key.
      " and l.database = (select oid from pg_database where datname = current_database())"
      " and l.classid = $1::oid and l.objid = $2::oid and l.pid <> pg_backend_pid() limit 1"),
      {QString::number(u >> 32), QString::number(u & 0xffffffffULL)});
  return r.Linhas() ? r.Texto(0, 0) : QString();
}
}  // namespace

std::int64_t ChaveBloqueio(const QString& tabela, const std::vector<Valor>& chave) {
  std::uint64_t h = Fnv(14695981039346656037ULL, tabela.toLower().toUtf8());
  for (const Valor& v : chave) {
    h = Fnv(h, QByteArray(1, '\x1f'));
    h = Fnv(h, v ? v->toUtf8() : QByteArray(1, '\x1e'));
  }
  return static_cast<std::int64_t>(h);
}

EDatabaseError ErroBloqueio(const QString& detentor, const QString& sqlState, const QString& tabela) {
  QString msg = QStringLiteral("Registro bloqueado por outro usuário");
  if (!detentor.isEmpty()) msg += QStringLiteral(": ") + detentor;
  EDatabaseError e(EDatabaseError::Tipo::Bloqueio, msg, sqlState.isEmpty() ? QStringLiteral("55P03") : sqlState,
                   tabela);
  e.Detentor = detentor;
  return e;
}

void Bloquear(TConexao& c, std::int64_t chave, const QString& tabela) {
  if (c.BloqueiosDeEdicao().count(chave)) {
    EDatabaseError e(EDatabaseError::Tipo::Bloqueio,
                     QStringLiteral("Registro já está sendo alterado em outra janela deste sistema: ") +
                         c.Parametros.NomeAplicacao,
                     QStringLiteral("55P03"), tabela);
    e.Detentor = c.Parametros.NomeAplicacao;
    e.PropriaSessao = true;
    throw e;
  }
  // The holder may let go between the refusal and the question: try again.
  for (int tentativa = 0; tentativa < 2; ++tentativa) {
    ResultadoPg r = ExecutarPg(c, QStringLiteral("select pg_try_advisory_lock($1::bigint)"), {QString::number(chave)});
    if (r.Texto(0, 0) == QStringLiteral("t")) {
      c.BloqueiosDeEdicao().insert(chave);
      return;
    }
    QString detentor = DetentorAdvisory(c, chave);
    if (!detentor.isEmpty() || tentativa == 1) throw ErroBloqueio(detentor, QString(), tabela);
  }
}

void Desbloquear(TConexao& c, std::int64_t chave) {
  if (!c.BloqueiosDeEdicao().erase(chave)) return;
  if (c.Connected()) ExecutarPg(c, QStringLiteral("select pg_advisory_unlock($1::bigint)"), {QString::number(chave)});
}

QString DetentorDaTabela(TConexao& c, const QString& tabela) {
  ResultadoPg r = ExecutarPg(c, QStringLiteral(
      "select coalesce(a.application_name, '') from pg_locks l join pg_stat_activity a on a.pid = l.pid"
      " join pg_class t on t.oid = l.relation"
      " where t.relname = $1 and pg_table_is_visible(t.oid) and l.granted and l.pid <> pg_backend_pid()"
      " and l.database = (select oid from pg_database where datname = current_database())"
      " order by l.mode desc limit 1"), {tabela});
  return r.Linhas() ? r.Texto(0, 0) : QString();
}
