#pragma once
// The one database connection of the program (libpq).
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

class CacheCatalogo;
class TDataSet;
struct pg_conn;

struct ParametrosConexao {
  QString Servidor;            // host name, address or socket folder
  int Porta = 5432;
  QString Banco;
  QString Usuario = QStringLiteral("postgres");
  QString Senha;               // never logged or shown; empty: libpq's own sources
  QString NomeAplicacao;       // application_name: computer + user, names lock holders
};

class TConexao : public QObject {
  Q_OBJECT
public:
  explicit TConexao(QObject* owner = nullptr);
  ~TConexao() override;

  ParametrosConexao Parametros;
  void Open();                 // UTF8, DateStyle ISO, DMY; raises EDatabaseError
  void Close();
  bool Connected() const;
  // The session's application_name from now on (also after a reconnection):
  // the name that a lock message gives for the holder of a row.
  void DefinirNomeAplicacao(const QString& nome);

  // Transactions started here only; an edit lock never counts as one.
  void StartTransaction();
  void Commit();               // raises when the server answers with a rollback; no-op when none is open
  void Rollback();             // no-op when none is open
  bool InTransaction() const;

  // Runs a statement with :name-free positional values ($1, $2...), bound.
  // Returns the number of rows affected.
  long long ExecSQL(const QString& sql, const QVariantList& valores = {});

  // The value as an SQL string literal, quotes included, escaped for this
  // connection (for the few texts that must carry a value inside SQL
  // built as text); raises EDatabaseError when it cannot.
  QString EscaparLiteral(const QString& valor) const;

  // The data sets attached to this connection, for the operations that
  // cancel or post every table of the connection at once.
  const std::vector<TDataSet*>& DataSets() const { return dataSets_; }
  void RegistrarDataSet(TDataSet* ds);
  void RemoverDataSet(TDataSet* ds);

  pg_conn* Handle() const { return conn_; }

  // Statements sent to the server on this connection (every one goes
  // through ExecutarPg), so tests and benchmarks can count round trips.
  long long ComandosEnviados() const { return comandos_; }
  void ContarComando() { ++comandos_; }

  // The table descriptions read on this connection (catalogo.h): emptied on
  // every connection and whenever a statement may have changed the schema.
  CacheCatalogo& CatalogoGuardado() { return *catalogo_; }

  // Edit locks this session holds (advisory lock keys), so that a second
  // data set of this program editing the same row is refused too.
  std::set<std::int64_t>& BloqueiosDeEdicao() { return bloqueios_; }

private:
  void Configurar();
  pg_conn* conn_ = nullptr;
  bool emTransacao_ = false;
  std::vector<TDataSet*> dataSets_;
  std::set<std::int64_t> bloqueios_;
  std::unique_ptr<CacheCatalogo> catalogo_;
  long long comandos_ = 0;
};

// The global connection, created at start-up.
extern TConexao* Conexao;
