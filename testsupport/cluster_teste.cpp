#include "testsupport/cluster_teste.h"

#include <libpq-fe.h>

#include <QRegularExpression>
#include <memory>
#include <stdexcept>

#include "foundation/db/conexao.h"

namespace {

std::unique_ptr<ClusterTeste>& ClusterDoAmbiente() {
  static std::unique_ptr<ClusterTeste> cluster;
  return cluster;
}

QString NomeBancoTeste(const QString& nome) {
  static const QRegularExpression padrao(QStringLiteral("^[a-z_][a-z0-9_]{0,62}$"));
  if (!padrao.match(nome).hasMatch())
    throw std::runtime_error("nome de banco de teste inválido: " + nome.toStdString());
  return nome;
}

// The result of the statement last sent; raises with the server's message.
void ConferirResultadoCluster(pg_conn* c, PGresult* r, const QString& sql) {
  const ExecStatusType st = PQresultStatus(r);
  const std::string erro = r ? PQresultErrorMessage(r) : PQerrorMessage(c);
  PQclear(r);
  if (st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK) return;
  throw std::runtime_error(sql.isEmpty() ? erro : sql.toStdString() + ": " + erro);
}

}  // namespace

ClusterTeste::ClusterTeste(const QByteArray& host, int porta) : host_(host), porta_(porta) {
  admin_ = Conectar();
  PGresult* r = PQexec(admin_, "select current_setting('fsync')");
  const bool semFsync = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1 &&
                        QByteArray(PQgetvalue(r, 0, 0)) == "off";
  PQclear(r);
  estrategia = semFsync ? QStringLiteral("file_copy") : QStringLiteral("wal_log");
}

ClusterTeste::~ClusterTeste() {
  ConcluirRemocoes();
  PQfinish(remocoes_);
  PQfinish(admin_);
}

ClusterTeste& ClusterTeste::DoAmbiente() {
  std::unique_ptr<ClusterTeste>& cluster = ClusterDoAmbiente();
  if (!cluster) {
    const QByteArray host = qgetenv("PGTEST_HOST");
    if (host.isEmpty()) throw std::runtime_error("PGTEST_HOST não definido: rode os testes por ./test.sh");
    const int porta = qEnvironmentVariableIntValue("PGTEST_PORT");
    cluster = std::make_unique<ClusterTeste>(host, porta ? porta : 5432);
  }
  return *cluster;
}

bool ClusterTeste::AmbienteEmUso() { return ClusterDoAmbiente() != nullptr; }

ParametrosConexao ClusterTeste::Parametros(const QString& banco) const {
  ParametrosConexao p;
  p.Servidor = QString::fromLocal8Bit(host_);
  p.Porta = porta_;
  p.Banco = banco;
  p.Usuario = QStringLiteral("postgres");
  return p;
}

pg_conn* ClusterTeste::Conectar() const {
  const QByteArray porta = QByteArray::number(porta_);
  // Without the server's notices ("does not exist, skipping") on stderr.
  const char* const chaves[] = {"host", "port", "dbname", "user", "application_name", "options", nullptr};
  const char* const valores[] = {host_.constData(),      porta.constData(), "postgres", "postgres",
                                 "TESTE-administracao", "-c client_min_messages=warning", nullptr};
  pg_conn* c = PQconnectdbParams(chaves, valores, 0);
  if (PQstatus(c) != CONNECTION_OK) {
    const std::string erro = PQerrorMessage(c);
    PQfinish(c);
    throw std::runtime_error("não foi possível conectar ao cluster de teste: " + erro);
  }
  return c;
}

void ClusterTeste::Executar(const QString& sql) {
  ConferirResultadoCluster(admin_, PQexec(admin_, sql.toUtf8().constData()), sql);
}

void ClusterTeste::Criar(const QString& nome, const QString& modelo) {
  Executar(QStringLiteral("drop database if exists %1 with (force)").arg(NomeBancoTeste(nome)));
  if (modelo.isEmpty()) {
    Executar(QStringLiteral("create database %1").arg(nome));
  } else {
    Executar(QStringLiteral("create database %1 template %2 strategy %3")
                 .arg(nome, NomeBancoTeste(modelo), NomeBancoTeste(estrategia)));
  }
}

void ClusterTeste::Remover(const QString& nome) {
  LerRemocao();
  if (!remocoes_) remocoes_ = Conectar();
  const QString sql = QStringLiteral("drop database if exists %1 with (force)").arg(NomeBancoTeste(nome));
  if (!PQsendQuery(remocoes_, sql.toUtf8().constData())) {
    falhas_ << nome + QStringLiteral(": ") + QString::fromUtf8(PQerrorMessage(remocoes_));
    return;
  }
  removendo_ = nome;
}

void ClusterTeste::LerRemocao() {
  if (removendo_.isEmpty()) return;
  // One result per statement, then null.
  while (PGresult* r = PQgetResult(remocoes_)) {
    try {
      ConferirResultadoCluster(remocoes_, r, QString());
    } catch (const std::exception& e) {
      falhas_ << removendo_ + QStringLiteral(": ") + QString::fromUtf8(e.what());
    }
  }
  removendo_.clear();
}

QStringList ClusterTeste::ConcluirRemocoes() {
  LerRemocao();
  QStringList falhas;
  falhas.swap(falhas_);
  return falhas;
}
