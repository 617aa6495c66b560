// Figures of the sellers' commissions over a year: 50,000 sales with
// 150,000 items, 10,000 auxiliary-seller rows and a receivable of three
// paid instalments per sale (150,000).  "&Aplicar" by sale with cash and
// term sales apart (ForCal 1) and by received instalment, through the
// form, and the settlement of the whole year (goal: under 10 s each; the
// statements sent do not grow with the number of sales).  The schema is the
// shipped dictionary (finance and sales parts); the server comes from
// BENCH_HOST / BENCH_PORT.  The v2.1 form runs the same two listings over
// the same year (every sale outside consignment, each receivable the group
// of its sale).
#include <benchmark/benchmark.h>

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "bench/esquema_bench.h"
#include "bench/rodar_bench.h"
#include "foundation/db/conexao.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/edit_find.h"
#include "foundation/ini/ini.h"
#include "sales/reports/commissions/baixa_comissao.h"
#include "sales/reports/commissions/movcomven2.h"
#include "sales/reports/commissions/movcomven3.h"

namespace {

struct AmbienteComissao : EsquemaBench {
  AmbienteComissao() : EsquemaBench("bench_comissao", {"Fin", "Ven"}) {
    TConexao& c = *Conexao;
    c.ExecSQL("insert into vendedor (cod, ven, porcom, codfor) select g, 'Vendedor ' || g, g % 4, g from generate_series(1, 40) g");
    c.ExecSQL("insert into cliente (cod, fan, raz) select g, 'Cliente ' || g, 'Cliente ' || g || ' Ltda' "
              "from generate_series(1, 2000) g");
    c.ExecSQL("insert into pedsai (cod, codven, codcli, dat, bai, conrec, codcom, valbru, valliq, pordesvis, valdes, porcom) "
              "select g, 1 + g % 40, 1 + g % 2000, date '2025-01-01' + g % 365, 1, 1, 0, 300, 290, 1, 7, g % 3 "
              "from generate_series(1, 50000) g");
    c.ExecSQL("insert into itepedsa (codped, codmer, quaven, valven, valcus, porcom) "
              "select 1 + g % 50000, 1 + g % 500, 1 + g % 3, 50, 30, 2 from generate_series(1, 150000) g");
    c.ExecSQL("insert into venven (codpedsai, codven, porcom, codcom) select g * 5, 1 + (g + 7) % 40, g % 2, 0 "
              "from generate_series(1, 10000) g");
    c.ExecSQL("insert into receber (cod, codped, codcli) select g, g, 1 + g % 2000 from generate_series(1, 50000) g");
    c.ExecSQL("insert into parrec (codrec, numpar, datven, datpag, pag, vlrpag, codforpag, codcom) "
              "select 1 + g % 50000, (1 + g / 50000) || '/3', date '2025-01-01' + g % 380, date '2025-01-05' + g % 360, 1, "
              "96.67, 2, 0 from generate_series(0, 149999) g");
    c.ExecSQL("update pedsai set vencon = 1, codpedsairec = cod");
    c.ExecSQL("update receber set codpedsairec = codped");
    c.ExecSQL("analyze");
    GravarValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("movComVen2.MovComVen.") + Pg.gCodUsuario,
                   QStringLiteral("NovoRecurso"), QStringLiteral("9"));
  }
};

void Opcoes(const char* linhas) {
  QFile f(PastaSistema + "/ini/ComVen.cfg");
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(QByteArray("[parametros]\r\n") + linhas);
}

void Periodo(tmovComVen2& f) {
  f.eDat->DatIni()->setText("01/01/2025");
  f.eDat->DatFin()->setText("31/12/2025");
}

void Periodo(tmovComVen3& f) {
  f.eDatIni->setText("01/01/2025");
  f.eDatFin->setText("31/12/2025");
}

template <class Formulario>
void Aplicar(benchmark::State& state, const char* opcoes) {
  Opcoes(opcoes);
  MedidaBench medida;
  int linhas = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Formulario f;
    Periodo(f);
    MedirNoBench(state, medida, [&f] { f.Button1->click(); });
    linhas = f.tComVen->RecordCount();
    state.ResumeTiming();
  }
  state.counters["linhas"] = linhas;
  state.counters["ms_por_aplicar"] = medida.milissegundos / static_cast<double>(state.iterations());
  state.counters["comandos_enviados"] = static_cast<double>(medida.comandos) / static_cast<double>(state.iterations());
}

void AplicarPorVenda(benchmark::State& state) { Aplicar<tmovComVen2>(state, "ForCal=1\r\nValIndVis=2\r\nValIndPra=3\r\n"); }
void AplicarPorParcela(benchmark::State& state) { Aplicar<tmovComVen2>(state, "BasRec=1\r\n"); }
void AplicarV3PorVenda(benchmark::State& state) { Aplicar<tmovComVen3>(state, "ForCal=1\r\nValIndVis=2\r\nValIndPra=3\r\n"); }
void AplicarV3PorRecebimento(benchmark::State& state) { Aplicar<tmovComVen3>(state, "BasRec=1\r\n"); }

// The year's pending commissions settled at once, marks undone between runs.
void BaixarAno(benchmark::State& state) {
  Opcoes("ForCal=1\r\nDivPra=30,60\r\n");
  FiltroComissao filtro;
  filtro.inicio = QDate(2025, 1, 1);
  filtro.fim = QDate(2025, 12, 31);
  PedidoBaixaComissao p;
  p.opcoes = PadroesComissaoVendedor();
  p.opcoes.ForCal = 1;
  p.opcoes.DivPra = QStringLiteral("30,60");
  DiasPrazoComissao(p.opcoes.DivPra, p.dias);
  p.data = QDate(2026, 1, 10);
  p.linhas = CalcularComissaoPorVenda(filtro, p.opcoes).linhas;
  MedidaBench medida;
  for (auto _ : state) {
    state.PauseTiming();
    TConexao& c = *Conexao;
    c.ExecSQL("update pedsai set codcom = 0 where codcom <> 0");
    c.ExecSQL("update venven set codcom = 0 where codcom <> 0");
    c.ExecSQL("delete from parpag");
    c.ExecSQL("delete from movplaco");
    c.ExecSQL("delete from pagar");
    c.ExecSQL("delete from comissao");
    bool feita = false;
    MedirNoBench(state, medida, [&] { feita = BaixarComissoes(p).feita; });
    if (!feita) state.SkipWithError("a baixa falhou");
    state.ResumeTiming();
  }
  state.counters["linhas"] = static_cast<double>(p.linhas.size());
  state.counters["ms_por_baixa"] = medida.milissegundos / static_cast<double>(state.iterations());
  state.counters["comandos_enviados"] = static_cast<double>(medida.comandos) / static_cast<double>(state.iterations());
}

BENCHMARK(AplicarPorVenda)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(AplicarPorParcela)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(AplicarV3PorVenda)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(AplicarV3PorRecebimento)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BaixarAno)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] { return std::shared_ptr<void>(std::make_shared<AmbienteComissao>()); });
}
