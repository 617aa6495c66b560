// Tables opened by name on the connection, and the catalogue question.
#include <memory>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"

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
  q.SQL << QStringLiteral("select lower(relname) as tabela from pg_stat_user_tables order by relname");
  q.Open();
  return q.Locate(QStringLiteral("tabela"), nome, loCaseInsensitive);
}
