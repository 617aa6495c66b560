#include "testsupport/banco_teste.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <iostream>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/permissoes.h"
#include "foundation/relogio.h"
#include "testsupport/cluster_teste.h"
#include "testsupport/modelo_sem_producao.h"

namespace {
std::atomic<int> contadorBancos{0};
// The side connection of the running test (Executar), opened at its first
// statement and closed with the test: a new session costs tens of
// milliseconds (its catalogue, function and constraint caches start empty),
// and fixtures run dozens of statements per test.
std::unique_ptr<TConexao> conexaoApoio;
QString bancoApoio;
// Fixtures alive that asked for an installation without production.
int fixturesSemProducao = 0;
}  // namespace

ModeloSemProducao::ModeloSemProducao() { ++fixturesSemProducao; }
ModeloSemProducao::~ModeloSemProducao() { --fixturesSemProducao; }

ParametrosConexao ParametrosTeste(const QString& banco) {
  ParametrosConexao p = ClusterTeste::DoAmbiente().Parametros(banco);
  p.NomeAplicacao = "TESTE-usuario1";
  return p;
}

bool ConcluirBancosTeste() {
  if (!ClusterTeste::AmbienteEmUso()) return true;
  const QStringList falhas = ClusterTeste::DoAmbiente().ConcluirRemocoes();
  for (const QString& f : falhas) std::cerr << "banco de teste não removido: " << f.toStdString() << '\n';
  return falhas.isEmpty();
}

BancoTeste::BancoTeste(Modelo modelo) : modelo_(modelo) {}
BancoTeste::~BancoTeste() = default;

void BancoTeste::SetUp() {
  nomeBanco = QString("t_%1_%2").arg(getpid()).arg(contadorBancos++);
  const char* modelo = modelo_ == Modelo::Vazio     ? NomeModeloVazio
                       : fixturesSemProducao > 0 ? NomeModeloSemProducao
                                                 : NomeModeloEsquema;
  ASSERT_NO_THROW(ClusterTeste::DoAmbiente().Criar(nomeBanco, QString::fromLatin1(modelo)));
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
  conexaoApoio.reset();
  bancoApoio.clear();
  if (!nomeBanco.isEmpty()) ClusterTeste::DoAmbiente().Remover(nomeBanco);
}

std::unique_ptr<TConexao> BancoTeste::OutraConexao(const QString& nomeAplicacao) {
  auto c = std::make_unique<TConexao>();
  c->Parametros = ParametrosTeste(nomeBanco);
  c->Parametros.NomeAplicacao = nomeAplicacao;
  c->Open();
  return c;
}

void BancoTeste::MudarDireito(const QString& chave, int valor) {
  conexao->ExecSQL("update cadastro set valdef = $2 where lower(cad) = lower($1)", {chave, valor});
  LiberarConsultasPermissao();
}

void BancoTeste::Executar(const QString& sql) {
  if (!conexaoApoio || bancoApoio != nomeBanco || !conexaoApoio->Connected()) {
    conexaoApoio = OutraConexao("TESTE-apoio");
    bancoApoio = nomeBanco;
  }
  conexaoApoio->ExecSQL(sql);
}

void BancoTeste::ExecutarEmOutroPrograma(const QString& sql) {
  const ParametrosConexao p = ParametrosTeste(nomeBanco);
  const QByteArray host = p.Servidor.toUtf8(), porta = QByteArray::number(p.Porta), banco = p.Banco.toUtf8(),
                   usuario = p.Usuario.toUtf8();
  const char* chaves[] = {"host", "port", "dbname", "user", nullptr};
  const char* valores[] = {host.constData(), porta.constData(), banco.constData(), usuario.constData(), nullptr};
  PGconn* c = PQconnectdbParams(chaves, valores, 0);
  if (PQstatus(c) == CONNECTION_OK) {
    PGresult* r = PQexec(c, sql.toUtf8().constData());
    EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQerrorMessage(c);
    PQclear(r);
  } else {
    ADD_FAILURE() << PQerrorMessage(c);
  }
  PQfinish(c);
}

QVariant BancoTeste::Valor(const QString& sql) {
  Consulta q;
  q.SetConnection(conexao);
  q.SQL << sql;
  q.Open();
  return q.IsEmpty() ? QVariant() : q.Fields().front()->Value();
}
