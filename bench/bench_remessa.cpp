// Figures of a remittance of 10,000 titles (goals: the file formatted in
// memory within 50 ms; the preparation with numbering, the file and the
// confirmation within 10 s): time and statements sent per title, which
// must not grow with the titles.  The server comes from BENCH_HOST /
// BENCH_PORT.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "bench/banco_bench.h"
#include "bench/esquema_bench.h"
#include "bench/rodar_bench.h"
#include "business/sql_meu.h"
#include "finance/collection/cnab/arquivo_remessa.h"
#include "finance/collection/cnab/escritores_remessa.h"
#include "finance/collection/preparacao_remessa.h"
#include "foundation/db/conexao.h"
#include "foundation/geral/dicionario.h"
#include "foundation/sessao/sessao.h"

namespace {

constexpr int kTitulosRemessa = 10000;

struct AmbienteRemessa : EsquemaBench {
  long long proxima = 1;

  AmbienteRemessa() : EsquemaBench("bench_remessa", {"Fin"}) {
    Conexao->ExecSQL("insert into cidade (cod, cid, uf) values (1, 'Curitiba', 'PR')");
    Conexao->ExecSQL("insert into cc (cod, codban, seqarqrem) values (1, 237, '00001')");
    Conexao->ExecSQL("insert into carcobcc (codcc, car, pronumbol) values (1, '09', '00000000001')");
    Conexao->ExecSQL("insert into cliente (cod, cgc, raz, fan, rua, bai, codcid, cep) select g, '12345678909', "
                     "'Cliente ' || g, 'C' || g, 'Rua ' || g, 'Centro', 1, '80010000' from generate_series(1, 500) g");
    Conexao->ExecSQL("insert into receber (cod, codcli, datemi) select g, g, '2026-03-01' "
                     "from generate_series(1, 500) g");
  }
  // n fresh open instalments with their collection data; their codes as a list.
  QString Parcelas(int n) {
    Conexao->ExecSQL("insert into parrec (cod, codrec, numpar, vlrpag, datven, pag) select g, 1 + g % 500, '1', "
                     "100 + g % 7, date '2026-04-01' + (g % 60)::int, 0 from generate_series($1::bigint, $2::bigint) g",
                     {proxima, proxima + n - 1});
    Conexao->ExecSQL("insert into dadcobrec (codparrec, car) select g, '09' from generate_series($1::bigint, "
                     "$2::bigint) g",
                     {proxima, proxima + n - 1});
    QStringList l;
    for (int i = 0; i < n; ++i) l << QString::number(proxima++);
    return l.join('|') + '|';
  }
};

AmbienteRemessa* ambienteRemessa = nullptr;

RemessaContexto ContextoBench() {
  RemessaContexto c;
  c.CodCc = "1";
  c.CodBan = "237";
  c.Ban = "Bradesco";
  c.Car = "09";
  c.SeqArqRem = "00001";
  c.Agora = QDateTime(QDate(2026, 3, 5), QTime(10, 0));
  return c;
}

std::vector<TituloRemessa> TitulosBench(int n) {
  std::vector<TituloRemessa> t(n);
  for (int i = 0; i < n; ++i) {
    t[i].CodParRec = i + 1;
    t[i].Raz = "Cliente";
    t[i].Cgc = "12345678909";
    t[i].Pes = 1;
    t[i].VlrPag = Decimal(100 + i % 7);
    t[i].DatVen = QDate(2026, 4, 1).addDays(i % 60);
    t[i].NumBlo = QString::number(i + 1);
    t[i].Car = "09";
    t[i].Parcelas = {i + 1};
  }
  return t;
}

void FormatarDezMil(benchmark::State& state) {
  const auto titulos = TitulosBench(kTitulosRemessa);
  const RemessaContexto c = ContextoBench();
  for (auto _ : state) {
    ArquivoRemessa a(400);
    benchmark::DoNotOptimize(GerarRemessa237_400(c, titulos, a));
  }
  state.counters["titulos"] = kTitulosRemessa;
}

void PrepararGravarConfirmarDezMil(benchmark::State& state) {
  long long comandos = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const QString codigos = ambienteRemessa->Parcelas(kTitulosRemessa);
    const long long antes = Conexao->ComandosEnviados();
    state.ResumeTiming();
    PedidoPreparacaoRemessa pedido;
    pedido.CodParRec = codigos;
    pedido.CodCc = "1";
    pedido.CodBan = "237";
    pedido.Car = "09";
    PreparacaoRemessa p;
    if (!PreparaRemessa(pedido, p)) {
      state.SkipWithError("a preparação falhou");
      break;
    }
    ArquivoRemessa a(400);
    const ResultadoRemessa r = GerarRemessa237_400(ContextoBench(), p.Titulos, a);
    a.Gravar(ambienteRemessa->pasta.path() + "/Nrv00001.rem");
    QStringList l;
    for (auto c : r.Parcelas) l << QString::number(c);
    ExecutarMeu("update parrec set gerrem = 1 where cod = any($1::bigint[])", {'{' + l.join(',') + '}'});
    comandos = Conexao->ComandosEnviados() - antes;
  }
  state.counters["titulos"] = kTitulosRemessa;
  state.counters["comandos_por_titulo"] = static_cast<double>(comandos) / kTitulosRemessa;
}

BENCHMARK(FormatarDezMil)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(PrepararGravarConfirmarDezMil)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] {
    auto a = std::make_shared<AmbienteRemessa>();
    ambienteRemessa = a.get();
    return std::shared_ptr<void>(a);
  });
}
