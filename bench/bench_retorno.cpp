// Figures of "Retorno" reading a bank return of 5,000 paid titles (Sicoob,
// 240 positions, segments T and U) against 50,000 receivable instalments,
// from the click on the file to the filled grid (goal: under 2 s, the
// statements sent per title bounded and not growing with the titles).  The
// server comes from BENCH_HOST / BENCH_PORT.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QLineEdit>
#include <QTableWidget>
#include <memory>

#include "bench/banco_bench.h"
#include "bench/esquema_bench.h"
#include "bench/rodar_bench.h"
#include "finance/collection/impret.h"
#include "foundation/db/conexao.h"
#include "foundation/sessao/sessao.h"

namespace {

constexpr int kParcelasRetorno = 50000;

// A line of n blanks with texts placed at 1-based positions.
QByteArray LinhaBenchRetorno(int n, std::initializer_list<std::pair<int, QByteArray>> campos) {
  QByteArray l(n, ' ');
  for (const auto& [pos, txt] : campos) l.replace(pos - 1, txt.size(), txt);
  return l + "\r\n";
}

QByteArray NumeroBenchRetorno(long long v, int largura) { return QByteArray::number(v).rightJustified(largura, '0'); }

// Header, lot header, one T and one U line per title, trailers; title i
// pays instalment i (slip number 1000000 + i) with 1,50 of interest.
QByteArray ArquivoBenchRetorno(int titulos) {
  QByteArray a = LinhaBenchRetorno(240, {{1, "75600000"}, {144, "15122026"}});
  a += LinhaBenchRetorno(240, {{1, "75600011T01"}, {34, "12345"}, {54, "03069"}, {60, "000000012345"},
                               {192, "15122026"}});
  for (int i = 1; i <= titulos; ++i) {
    const QByteArray nn = NumeroBenchRetorno(1000000 + i, 10);
    a += LinhaBenchRetorno(240, {{1, "75600013"}, {14, "T 06"}, {38, nn}, {74, "10122026"},
                                 {82, NumeroBenchRetorno(10000, 15)}, {106, QByteArray::number(i)},
                                 {134, "000012345678909"}, {149, "CLIENTE"}, {199, NumeroBenchRetorno(250, 15)}});
    a += LinhaBenchRetorno(240, {{1, "75600013"}, {14, "U 06"}, {18, NumeroBenchRetorno(150, 15)},
                                 {78, NumeroBenchRetorno(10150, 15)}, {93, NumeroBenchRetorno(9900, 15)},
                                 {138, "14122026"}, {146, "15122026"}});
  }
  a += LinhaBenchRetorno(240, {{1, "75600015"}});
  a += LinhaBenchRetorno(240, {{1, "75699999"}});
  return a;
}

struct AmbienteRetorno : EsquemaBench {
  QString pastaRetornos;

  AmbienteRetorno() : EsquemaBench("bench_retorno", {"Fin"}) {
    QFile::copy(QStringLiteral(SISTEMA_FONTES) + "/resources/ini/retorno.ini", pasta.path() + "/ini/retorno.ini");
    pastaRetornos = pasta.path() + "/retornos";
    QDir().mkpath(pastaRetornos);
    Conexao->ExecSQL("insert into banco (cod, ban) values (756, 'Sicoob'), (1001, 'Conta 1')");
    Conexao->ExecSQL("insert into cc (cod, codban, age, cc, sal, salblo, salexp) "
                     "values (1, 756, '03069', '000000012345', 0, 0, 0)");
    Conexao->ExecSQL("insert into cliente (cod, raz, fan, cgc) "
                     "select g, 'Cliente ' || g, 'C' || g, '123.456.789-09' from generate_series(1, 5000) g");
    Conexao->ExecSQL("insert into receber (cod, codcli, datemi) select g, g, '2026-11-01' "
                     "from generate_series(1, 5000) g");
    Conexao->ExecSQL("insert into parrec (cod, codrec, numpar, datven, vlrpag, pag, numblo) "
                     "select g, 1 + g % 5000, '1', '2026-12-10', 100, 0, lpad((1000000 + g)::text, 10, '0') "
                     "from generate_series(1, $1::int) g",
                     {kParcelasRetorno});
    Conexao->ExecSQL("analyze");
    Pg.gCodUsuario = "1";
  }
};

AmbienteRetorno* ambienteRetorno = nullptr;

void LerRetornoNoFormulario(benchmark::State& state) {
  const int titulos = static_cast<int>(state.range(0));
  QDir(ambienteRetorno->pastaRetornos).removeRecursively();
  QDir().mkpath(ambienteRetorno->pastaRetornos);
  QFile f(ambienteRetorno->pastaRetornos + QStringLiteral("/CB151226.RET"));
  f.open(QIODevice::WriteOnly);
  f.write(ArquivoBenchRetorno(titulos));
  f.close();
  TImpRet form;
  form.Edit1->setText(ambienteRetorno->pastaRetornos);
  form.FileListBox1->setCurrentRow(0);
  MedidaBench medida;
  int linhas = 0;
  for (auto _ : state) {
    state.PauseTiming();
    MedirNoBench(state, medida, [&] { form.BitBtn1Click(); });
    linhas = form.DBGrid1->rowCount();
    state.ResumeTiming();
  }
  state.counters["linhas"] = linhas;
  state.counters["ms_por_leitura"] = medida.milissegundos / static_cast<double>(state.iterations());
  state.counters["comandos_por_titulo"] =
      static_cast<double>(medida.comandos) / static_cast<double>(state.iterations()) / titulos;
}

BENCHMARK(LerRetornoNoFormulario)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] {
    auto a = std::make_shared<AmbienteRetorno>();
    ambienteRetorno = a.get();
    return std::shared_ptr<void>(a);
  });
}
