#include "foundation/db/conexao.h"

#include <libpq-fe.h>

#include <QByteArray>
#include <algorithm>

#include "foundation/db/cache_catalogo.h"
#include "foundation/db/dataset.h"
#include "foundation/db/erro_pg.h"
#include "foundation/db/resultado.h"
#include "foundation/erros.h"

TConexao* Conexao = nullptr;

namespace {
[[noreturn]] void Estado(const QString& m) { throw EDatabaseError(EDatabaseError::Tipo::EstadoInvalido, m); }
}  // namespace

TConexao::TConexao(QObject* owner) : QObject(owner), catalogo_(std::make_unique<CacheCatalogo>()) {}

TConexao::~TConexao() {
  for (TDataSet* ds : std::vector<TDataSet*>(dataSets_)) ds->SetConnection(nullptr);
  if (conn_) PQfinish(conn_);
}

void TConexao::Open() {
  if (Connected()) return;
  if (conn_) { PQfinish(conn_); conn_ = nullptr; }
  // Every setting goes through the keyword arrays: nothing is pasted into a
  // connection string, and the password appears in no message.
  const QByteArray host = Parametros.Servidor.toUtf8(), porta = QByteArray::number(Parametros.Porta),
                   banco = Parametros.Banco.toUtf8(), usuario = Parametros.Usuario.toUtf8(),
                   senha = Parametros.Senha.toUtf8(), aplicacao = Parametros.NomeAplicacao.toUtf8();
  std::vector<const char*> chaves{"port", "client_encoding", "connect_timeout"};
  std::vector<const char*> valores{porta.constData(), "UTF8", "10"};
  auto opcional = [&](const char* chave, const QByteArray& valor) {
    if (valor.isEmpty()) return;
    chaves.push_back(chave);
    valores.push_back(valor.constData());
  };
  opcional("host", host);
  opcional("dbname", banco);
  opcional("user", usuario);
  opcional("password", senha);
  opcional("application_name", aplicacao);
  chaves.push_back(nullptr);
  valores.push_back(nullptr);
  conn_ = PQconnectdbParams(chaves.data(), valores.data(), 0);
  if (PQstatus(conn_) != CONNECTION_OK) {
    QString msg = QString::fromUtf8(PQerrorMessage(conn_)).trimmed();
    PQfinish(conn_);
    conn_ = nullptr;
    throw EDatabaseError(EDatabaseError::Tipo::ConexaoPerdida,
                         QStringLiteral("Não foi possível conectar ao banco de dados: ") + msg);
  }
  emTransacao_ = false;
  bloqueios_.clear();
  catalogo_->Esquecer();   // it may be another database, or the schema changed meanwhile
  Configurar();
}

// Dates the program writes as 'dd/mm/yyyy' literals read as written.
void TConexao::Configurar() { ExecutarPg(*this, QStringLiteral("set DateStyle = 'ISO, DMY'")); }

void TConexao::Close() {
  for (TDataSet* ds : std::vector<TDataSet*>(dataSets_)) {
    try {
      ds->Close();
    } catch (const std::exception&) {
      // Closing goes on: the connection is going away.
    }
  }
  if (conn_) PQfinish(conn_);
  conn_ = nullptr;
  emTransacao_ = false;
  bloqueios_.clear();
  catalogo_->Esquecer();
}

bool TConexao::Connected() const { return conn_ && PQstatus(conn_) == CONNECTION_OK; }

void TConexao::DefinirNomeAplicacao(const QString& nome) {
  Parametros.NomeAplicacao = nome;
  if (Connected()) ExecutarPg(*this, QStringLiteral("select set_config('application_name', $1, false)"), {Valor(nome)});
}

void TConexao::StartTransaction() {
  if (emTransacao_) Estado(QStringLiteral("Já existe uma transação aberta nesta conexão"));
  ExecutarPg(*this, QStringLiteral("begin"));
  emTransacao_ = true;
}

void TConexao::Commit() {
  if (!emTransacao_) return;   // as Rollback: nothing open, nothing to do
  emTransacao_ = false;
  ResultadoPg r = ExecutarPg(*this, QStringLiteral("commit"));
  // A transaction that failed answers COMMIT with ROLLBACK: nothing was kept.
  if (r.Status() == QStringLiteral("ROLLBACK"))
    throw EDatabaseError(EDatabaseError::Tipo::Outro,
                         QStringLiteral("A transação foi desfeita pelo servidor: um comando dela falhou"));
}

void TConexao::Rollback() {
  if (!emTransacao_) return;
  emTransacao_ = false;
  ExecutarPg(*this, QStringLiteral("rollback"));
}

bool TConexao::InTransaction() const { return emTransacao_; }

long long TConexao::ExecSQL(const QString& sql, const QVariantList& valores) {
  std::vector<Valor> params;
  params.reserve(valores.size());
  for (const QVariant& v : valores) params.push_back(ValorDeVariant(v));
  return ExecutarPg(*this, sql, params).Afetadas();
}

QString TConexao::EscaparLiteral(const QString& valor) const {
  if (!Connected())
    throw EDatabaseError(EDatabaseError::Tipo::ConexaoPerdida, QStringLiteral("Conexão com o banco de dados fechada"));
  const QByteArray bytes = valor.toUtf8();
  char* escapado = PQescapeLiteral(conn_, bytes.constData(), static_cast<size_t>(bytes.size()));
  if (!escapado)
    throw EDatabaseError(EDatabaseError::Tipo::Conversao,
                         QString::fromUtf8(PQerrorMessage(conn_)).trimmed());
  const QString r = QString::fromUtf8(escapado);
  PQfreemem(escapado);
  return r;
}

void TConexao::RegistrarDataSet(TDataSet* ds) {
  if (std::find(dataSets_.begin(), dataSets_.end(), ds) == dataSets_.end()) dataSets_.push_back(ds);
}

void TConexao::RemoverDataSet(TDataSet* ds) {
  dataSets_.erase(std::remove(dataSets_.begin(), dataSets_.end(), ds), dataSets_.end());
}
