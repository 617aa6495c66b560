#pragma once
// The administration of a private test cluster: the databases each test
// clones from a template, and their removal.  One connection to the
// cluster's "postgres" database serves the whole program; removals go on a
// second one and are not waited for, so dropping the last test's database
// runs while the next test works.  No GoogleTest here: the template builder
// and the benchmarks use it too.
#include <QByteArray>
#include <QString>
#include <QStringList>

struct pg_conn;
struct ParametrosConexao;

// The templates test.sh builds (testsupport/modelo_teste.h).
inline constexpr char NomeModeloEsquema[] = "modelo_teste";
inline constexpr char NomeModeloVazio[] = "modelo_vazio";

class ClusterTeste {
public:
  // host: a socket folder or host name.
  ClusterTeste(const QByteArray& host, int porta);
  ~ClusterTeste();   // waits for the removals still running
  ClusterTeste(const ClusterTeste&) = delete;
  ClusterTeste& operator=(const ClusterTeste&) = delete;

  // The cluster test.sh started (PGTEST_HOST, PGTEST_PORT), connected on
  // first use and kept for the whole program.  Raises when it is not set.
  static ClusterTeste& DoAmbiente();
  // Whether DoAmbiente was ever used by this program.
  static bool AmbienteEmUso();

  // A connection's parameters for a database of this cluster.
  ParametrosConexao Parametros(const QString& banco) const;

  // Runs an administrative statement; raises std::runtime_error with the
  // server's message.
  void Executar(const QString& sql);
  // Creates the database nome as a copy of modelo (empty: an empty
  // database).  Names as the program's own SQL writes them: letters,
  // digits, "_".  A database left with that name by a run that died is
  // dropped first.
  void Criar(const QString& nome, const QString& modelo = {});
  // Sends the drop of the database (its sessions are ended) and returns;
  // the answer is read at the next call or by ConcluirRemocoes.
  void Remover(const QString& nome);
  // Waits for the removal still running; the errors of removals that failed
  // since the last call ("name: message"), empty when none did.
  QStringList ConcluirRemocoes();

  // How CREATE DATABASE copies the template ("wal_log" or "file_copy"),
  // chosen by the server's fsync setting when connecting.  "file_copy"
  // copies the template's files as they are but forces two checkpoints;
  // "wal_log" writes every page of the template to the log through the
  // shared buffers, and the first copy of each session (one per test
  // program) took 0.6-0.9 s.  With fsync off, as test.sh starts the
  // cluster, checkpoints cost little (every drop forces one anyway) and the
  // test programs ran 13-19 % faster with "file_copy"; with fsync on, the
  // checkpoints wait for the disk and "file_copy" made half as many copies
  // in the same time.
  // bench_banco_teste measures both, per template.
  QString estrategia;

private:
  pg_conn* Conectar() const;
  void LerRemocao();

  QByteArray host_;
  int porta_;
  pg_conn* admin_ = nullptr;
  pg_conn* remocoes_ = nullptr;
  QString removendo_;       // the database whose drop is running; empty when none
  QStringList falhas_;
};
