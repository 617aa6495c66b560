// Tables opened by name on the connection, and the catalogue questions.
#include <memory>

#include "foundation/db/cache_catalogo.h"
#include "foundation/db/catalogo.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/resultado.h"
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

// The start-up asks about a score of tables: the database's tables are read
// once, in one statement, and the answers kept until this program changes
// the schema (creating a table among others) or the connection is made again.
// The user's tables of any schema but the system's and other sessions'
// temporary ones, as the statistics view lists them.
bool ExisteTabela(const QString& nome) {
  if (!Conexao)
    throw EDatabaseError(EDatabaseError::Tipo::ConexaoPerdida, QStringLiteral("Sem conexão com o banco de dados"));
  CacheCatalogo& cache = Conexao->CatalogoGuardado();
  if (!cache.TabelasExistentes()) {
    const ResultadoPg r = ExecutarPg(*Conexao, QStringLiteral(
        "select lower(c.relname) from pg_class c join pg_namespace n on n.oid = c.relnamespace"
        " where c.relkind in ('r', 'p', 'm') and n.nspname not in ('pg_catalog', 'information_schema')"
        " and n.nspname !~ '^pg_toast' and (n.nspname !~ '^pg_temp_' or n.oid = pg_my_temp_schema())"));
    QSet<QString> nomes;
    nomes.reserve(r.Linhas());
    for (int i = 0; i < r.Linhas(); ++i) nomes.insert(r.Texto(i, 0));
    cache.GuardarTabelasExistentes(std::move(nomes));
  }
  return cache.TabelasExistentes()->contains(nome.toLower());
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
