// Tables opened by name on the connection, and the catalogue questions.
#include <memory>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/tabela_por_codigo.h"

Tabela* AbrirTabela(const QString& nome) {
  auto t = std::make_unique<Tabela>();
  t->SetConnection(Conexao);
  t->SetTableName(nome.toUpper());
  t->Open();   // a missing table raises to the caller; nothing is leaked
  return t.release();
}

Tabela* AbreTabela(const QString& nome) { return AbrirTabela(nome); }

bool ExisteTabela(const QString& nome) {
  Consulta q;
  q.SetConnection(Conexao);
  q.SQL << QStringLiteral("select 1 from pg_stat_user_tables where lower(relname) = lower(:nome) limit 1");
  q.SetParam(QStringLiteral("nome"), nome);
  q.Open();
  return !q.IsEmpty();
}

bool ExisteColuna(const QString& tabela, const QString& campo) {
  Consulta q;
  q.SetConnection(Conexao);
  // The system catalogue itself: the information schema's view of it costs
  // the server far more, and the item roads ask this once or more per item.
  q.SQL << QStringLiteral("select 1 from pg_attribute a join pg_class c on c.oid = a.attrelid")
        << QStringLiteral("where c.relnamespace = (select oid from pg_namespace where nspname = current_schema())")
        << QStringLiteral("and c.relname = :tabela and a.attname = :campo and a.attnum > 0 and not a.attisdropped");
  q.SetParam(QStringLiteral("tabela"), tabela.toLower());
  q.SetParam(QStringLiteral("campo"), campo.toLower());
  q.Open();
  return !q.IsEmpty();
}

std::unique_ptr<Tabela> AbrirTabelaPorCodigo(const QString& nome, const QString& codigo) {
  auto t = std::make_unique<Tabela>();
  t->SetConnection(Conexao);
  t->SetTableName(nome);
  bool ok = false;
  const long long cod = codigo.trimmed().toLongLong(&ok);
  t->SetFilter(QStringLiteral("cod=") + QString::number(ok ? cod : -1));
  t->SetFiltered(true);
  t->Open();
  return t;
}
