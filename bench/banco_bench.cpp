#include "bench/banco_bench.h"

#include <unistd.h>

#include <QFile>

#include "foundation/db/conexao.h"

namespace {
ParametrosConexao Parametros(const QString& banco) {
  ParametrosConexao p;
  p.Servidor = QString::fromLocal8Bit(qgetenv("BENCH_HOST"));
  const int porta = qEnvironmentVariableIntValue("BENCH_PORT");
  p.Porta = porta ? porta : 5432;
  p.Banco = banco;
  p.NomeAplicacao = "BENCH";
  return p;
}
}  // namespace

BancoBench::BancoBench(const QString& prefixo) : nome_(QString("%1_%2").arg(prefixo).arg(getpid()).toLower()) {
  admin_ = std::make_unique<TConexao>();
  admin_->Parametros = Parametros("postgres");
  admin_->Open();
  admin_->ExecSQL("create database " + nome_);
  conexao_ = std::make_unique<TConexao>();
  conexao_->Parametros = Parametros(nome_);
  conexao_->Open();
}

BancoBench::~BancoBench() {
  conexao_.reset();
  admin_->ExecSQL("drop database if exists " + nome_ + " with (force)");
}

long long PicoMemoriaKb() {
  QFile f("/proc/self/status");
  if (!f.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& linha : f.readAll().split('\n'))
    if (linha.startsWith("VmHWM:")) return linha.mid(6).trimmed().split(' ').value(0).toLongLong();
  return 0;
}
