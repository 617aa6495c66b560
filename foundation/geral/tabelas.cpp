// Tables opened by name on the connection, and the catalogue questions.
#include <memory>

#include "foundation/db/catalogo.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/erros.h"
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

// The item roads ask this once or more per item: the connection keeps the
// descriptions of the tables.
bool ExisteColuna(const QString& tabela, const QString& campo) {
  if (!Conexao)
    throw EDatabaseError(EDatabaseError::Tipo::ConexaoPerdida, QStringLiteral("Sem conexão com o banco de dados"));
  return TemColuna(*Conexao, tabela.toLower(), campo.toLower());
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
