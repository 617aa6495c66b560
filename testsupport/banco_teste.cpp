#include "testsupport/banco_teste.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <QByteArray>
#include <atomic>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/relogio.h"

namespace {
std::atomic<int> contador{0};

// Administrative statements on the cluster's "postgres" database.
void Administrar(const QString& sql) {
  QByteArray host = qgetenv("PGTEST_HOST");
  QByteArray port = qgetenv("PGTEST_PORT");
  ASSERT_FALSE(host.isEmpty()) << "PGTEST_HOST não definido: rode os testes por ./test.sh";
  QByteArray info = "host='" + host + "' port=" + (port.isEmpty() ? QByteArray("5432") : port) +
                    " dbname=postgres user=postgres";
  PGconn* c = PQconnectdb(info.constData());
  ASSERT_EQ(PQstatus(c), CONNECTION_OK) << PQerrorMessage(c);
  PGresult* r = PQexec(c, sql.toUtf8().constData());
  ExecStatusType st = PQresultStatus(r);
  std::string erro = PQresultErrorMessage(r);
  PQclear(r);
  PQfinish(c);
  ASSERT_TRUE(st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK) << erro;
}
}  // namespace

ParametrosConexao ParametrosTeste(const QString& banco) {
  ParametrosConexao p;
  p.Servidor = QString::fromLocal8Bit(qgetenv("PGTEST_HOST"));
  QByteArray port = qgetenv("PGTEST_PORT");
  p.Porta = port.isEmpty() ? 5432 : port.toInt();
  p.Banco = banco;
  p.Usuario = "postgres";
  p.NomeAplicacao = "TESTE-usuario1";
  return p;
}

void BancoTeste::SetUp() {
  nomeBanco = QString("t_%1_%2").arg(getpid()).arg(contador++);
  // A database of this name can only be the leftover of an earlier run
  // that died under the same process number.
  Administrar("drop database if exists " + nomeBanco + " with (force)");
  if (HasFatalFailure()) return;
  Administrar("create database " + nomeBanco + " template modelo_teste");
  if (HasFatalFailure()) return;
  propria_ = std::make_unique<TConexao>();
  propria_->Parametros = ParametrosTeste(nomeBanco);
  propria_->Open();
  conexao = propria_.get();
  Conexao = conexao;
}

void BancoTeste::TearDown() {
  Relogio::DefinirAgora({});
  Relogio::DefinirDormir({});
  if (Conexao == conexao) Conexao = nullptr;
  propria_.reset();
  conexao = nullptr;
  if (!nomeBanco.isEmpty())
    Administrar("drop database if exists " + nomeBanco + " with (force)");
}

std::unique_ptr<TConexao> BancoTeste::OutraConexao(const QString& nomeAplicacao) {
  auto c = std::make_unique<TConexao>();
  c->Parametros = ParametrosTeste(nomeBanco);
  c->Parametros.NomeAplicacao = nomeAplicacao;
  c->Open();
  return c;
}

void BancoTeste::Executar(const QString& sql) {
  auto c = OutraConexao("TESTE-apoio");
  c->ExecSQL(sql);
}

QVariant BancoTeste::Valor(const QString& sql) {
  Consulta q;
  q.SetConnection(conexao);
  q.SQL << sql;
  q.Open();
  return q.IsEmpty() ? QVariant() : q.Fields().front()->Value();
}
