#pragma once
// What every benchmark shares: a private database on the cluster named by
// BENCH_HOST/BENCH_PORT (run_bench.sh sets them), dropped at the end, and the
// process's peak memory.
#include <QString>
#include <memory>

class TConexao;

class BancoBench {
public:
  explicit BancoBench(const QString& prefixo);  // creates <prefixo>_<pid> and connects
  ~BancoBench();
  BancoBench(const BancoBench&) = delete;
  BancoBench& operator=(const BancoBench&) = delete;

  TConexao& Conexao() { return *conexao_; }
  // The database name as the server keeps it (folded to lower case).
  const QString& Nome() const { return nome_; }

private:
  QString nome_;
  std::unique_ptr<TConexao> admin_, conexao_;
};

// Peak resident memory of the process so far (kB), from /proc.
long long PicoMemoriaKb();
