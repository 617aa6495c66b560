// Figures of the month's EFD ICMS/IPI and EFD-Contribuições files on the
// fiscal benchmarks' month (10,000 invoices, 100,000 items).  Measured: the
// whole texts (every block) and block K alone, with the statements each
// sends.
// The server comes from BENCH_HOST / BENCH_PORT.
#include <benchmark/benchmark.h>

#include "bench/esquema_bench.h"
#include "bench/mes_fiscal_bench.h"
#include "bench/rodar_bench.h"
#include "fiscal/sped/contribuicoes/blocos_efd_piscof.h"
#include "fiscal/sped/contribuicoes/estado_efd_piscof.h"
#include "fiscal/sped/contribuicoes/gerador_efd_piscof.h"
#include "fiscal/sped/contribuicoes/parametros_efd_piscof.h"
#include "fiscal/sped/icmsipi/blocos_efd_icmipi.h"
#include "fiscal/sped/icmsipi/estado_efd_icmipi.h"
#include "fiscal/sped/icmsipi/gerador_efd_icmipi.h"
#include "fiscal/sped/icmsipi/parametros_efd_icmipi.h"
#include "fiscal/sped/icmsipi/selecao_efd_icmipi.h"
#include "foundation/db/conexao.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"

namespace {

using mes_fiscal_bench::kFim;
using mes_fiscal_bench::kInicio;

struct AmbienteSped : EsquemaBench {
  AmbienteSped() : EsquemaBench("bench_sped", {"Fin", "Ven", "NF", "Pro"}) {
    Relogio::DefinirAgora([] { return QDateTime(QDate(2017, 3, 1), QTime(10, 0)); });
    CodEstoqueAtual = 1;
    mes_fiscal_bench::MontarCadastros();
    mes_fiscal_bench::MontarNotas(mes_fiscal_bench::Notas);
    mes_fiscal_bench::Analisar();
  }
};

ParametrosEfdIcmIpi ParametrosSped() {
  ParametrosEfdIcmIpi p;
  p.inicio = kInicio, p.fim = kFim, p.atividade = 0;
  p.empresa = {"Indústria Exemplo", "12345678000195", "PR", "9012345678", "4106902", "Exemplo", "80010000",
               "Rua XV de Novembro", "100", "Centro", "4133334444"};
  // The file requires the revenue code and the accountant.
  p.codReceita = "046-2";
  p.nomeContador = "Maria Contadora", p.cpfContador = "52998224725", p.crcContador = "PR-012345/O-1";
  p.emailContador = "maria@contabil.com.br";
  p.codIbgeCidadeEscritorio = "4106902";
  return p;
}

void ArquivoDoMes(benchmark::State& state) {
  MedidaBench medida;
  qsizetype linhas = 0;
  for (auto _ : state) {
    state.PauseTiming();
    MedirNoBench(state, medida, [&] {
      EstadoEfdIcmIpi e;
      ParadaEfdIcmIpi parada;
      if (!GerarTextoEfdIcmIpi(ParametrosSped(), e, parada)) state.SkipWithError(qPrintable(parada.texto));
      linhas = e.arquivo.TotalLinhas();
    });
    state.ResumeTiming();
  }
  state.counters["linhas"] = double(linhas);
  state.counters["comandos_enviados"] = double(medida.comandos) / state.iterations();
}

// Block K alone: its statements do not grow with the products.
void BlocoKDoMes(benchmark::State& state) {
  MedidaBench medida;
  qsizetype k200 = 0;
  for (auto _ : state) {
    state.PauseTiming();
    MedirNoBench(state, medida, [&] {
      EstadoEfdIcmIpi e;
      SelecaoEfdIcmIpi s(kInicio, kFim);
      BlocoKIcmIpi(e, ParametrosSped(), s);
      k200 = e.arquivo.LinhasRegistro(QStringLiteral("K200"));
    });
    state.ResumeTiming();
  }
  state.counters["K200"] = double(k200);
  state.counters["comandos_enviados"] = double(medida.comandos) / state.iterations();
}

// The EFD-Contribuições file: one sum per consolidation line (C180 to
// C199), none per item or tax row.
void ArquivoPisCofDoMes(benchmark::State& state) {
  MedidaBench medida;
  qsizetype linhas = 0, consolidacao = 0;
  for (auto _ : state) {
    state.PauseTiming();
    MedirNoBench(state, medida, [&] {
      EstadoEfdPisCof e;
      ParametrosEfdPisCof p;
      p.inicio = kInicio, p.fim = kFim, p.conSocApu = 1;
      p.emitente = {"Indústria Exemplo", "12345678000195", "9012345678", "PR", "4106902"};
      p.nomCon = "Maria Contadora", p.cpfCon = "52998224725", p.crcCon = "PR-012345/O-1";
      p.codIbgCidEsc = "4106902";
      ParadaEfdPisCof parada;
      if (!GerarTextoEfdPisCof(p, e, parada)) state.SkipWithError(qPrintable(parada.texto));
      linhas = e.arquivo.TotalLinhas();
      consolidacao = 0;
      for (const char* r : {"C180", "C181", "C185", "C190", "C191", "C195", "C199"})
        consolidacao += e.arquivo.LinhasRegistro(QString::fromLatin1(r));
    });
    state.ResumeTiming();
  }
  state.counters["linhas"] = double(linhas);
  state.counters["linhas_consolidadas"] = double(consolidacao);
  state.counters["comandos_enviados"] = double(medida.comandos) / state.iterations();
}

BENCHMARK(ArquivoDoMes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ArquivoPisCofDoMes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BlocoKDoMes)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] { return std::shared_ptr<void>(std::make_shared<AmbienteSped>()); });
}
