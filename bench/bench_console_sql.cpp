// Figures of the SQL console's SELECT on tables of 10,000 and 1,000,000
// rows: the time from "Executar" to the first rows painted in the grid with
// the count shown in lTem (and, apart, the opening alone as lTem shows it),
// the rows actually fetched, and the memory the
// process holds afterwards (resident, growth over the run before).  The
// SELECT is read a page at a time, so neither the rows fetched nor the
// memory should follow the size of the table; the count is one count(*).
// The server comes from BENCH_HOST / BENCH_PORT (a socket folder or host).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <memory>

#include "bench/banco_bench.h"
#include "bench/rodar_bench.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/dbgrid.h"
#include "shell/movsql.h"

namespace {

// A private program folder and a database with the two tables; removed at
// the end.
struct Ambiente {
  QTemporaryDir pasta;
  std::unique_ptr<BancoBench> banco;
  Ambiente() {
    QDir(pasta.path()).mkpath("ini");
    PastaSistema = pasta.path();
    PastaArquivosTemporarios = pasta.path();
    banco = std::make_unique<BancoBench>("bench_console_sql");
    Conexao = &banco->Conexao();
    for (const int linhas : {10000, 1000000}) Povoar(linhas);
    Conexao->ExecSQL("analyze");
  }
  ~Ambiente() {
    Conexao = nullptr;
    banco.reset();
  }
  void Povoar(int linhas) {
    const QString tabela = QStringLiteral("linhas_%1").arg(linhas);
    Conexao->ExecSQL("create table " + tabela +
                     " (cod integer primary key, nome varchar(40), valor numeric(15,2), data date)");
    Conexao->ExecSQL("insert into " + tabela +
                         " select g, 'LINHA ' || md5(g::text), g % 1000 + 0.25, date '2024-01-01' + g % 365"
                         " from generate_series(1, $1::int) g",
                     {linhas});
  }
};

// Resident memory of the process now (kB), from /proc.
long long MemoriaResidenteKb() {
  QFile statm("/proc/self/statm");
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> campos = statm.readAll().split(' ');
  return campos.size() > 1 ? campos[1].toLongLong() * sysconf(_SC_PAGESIZE) / 1024 : 0;
}

void ConsoleSelect(benchmark::State& state) {
  const long long antes = MemoriaResidenteKb();
  tMovSql f;
  f.resize(900, 600);
  f.show();
  f.Memo1->setPlainText(QStringLiteral("select * from linhas_%1 order by cod").arg(state.range(0)));
  for (auto _ : state) {
    f.Button1Click();
    benchmark::DoNotOptimize(f.DBGrid1->grab());
  }
  // lTem: the time of the opening (the first page) as seconds:milliseconds,
  // then the count; the benchmark's own time also holds the count.
  const QString tempo = f.lTem->text().section(QStringLiteral("   "), 0, 0);
  state.counters["abertura_ms"] = tempo.section(u':', 0, 0).toDouble() * 1000 + tempo.section(u':', 1).toDouble();
  state.counters["linhas_contadas"] = f.lTem->text().section(QStringLiteral("   "), 1).toDouble();
  state.counters["linhas_lidas"] = static_cast<double>(f.Query1->LinhasBuscadas());
  state.counters["memoria_kb"] = static_cast<double>(MemoriaResidenteKb());
  state.counters["crescimento_kb"] = static_cast<double>(MemoriaResidenteKb() - antes);
}

BENCHMARK(ConsoleSelect)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] { return std::make_shared<Ambiente>(); });
}
