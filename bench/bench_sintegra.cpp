// Figures of the month's magnetic file for the state revenue, every register
// ticked, on the fiscal benchmarks' month at 2,000 and 10,000 invoices
// (20,000 and 100,000 items), with a December purchase of every product so
// that the year-end inventory has its lines.  Measured: the whole run up to
// the lines in memory, with the statements it sends; these stay the same
// whatever the number of notes.
// The server comes from BENCH_HOST / BENCH_PORT.
#include <benchmark/benchmark.h>

#include "bench/esquema_bench.h"
#include "bench/mes_fiscal_bench.h"
#include "bench/rodar_bench.h"
#include "fiscal/sintegra/gerador_sintegra.h"
#include "foundation/db/conexao.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"

namespace {

constexpr int CodIcms = 1, CodIpi = 2, CodIcmsSub = 3;

struct AmbienteSintegra : EsquemaBench {
  int notas = 0;

  AmbienteSintegra() : EsquemaBench("bench_sintegra", {"Fin", "Ven", "NF", "Pro"}) {
    Relogio::DefinirAgora([] { return QDateTime(QDate(2017, 3, 1), QTime(10, 0)); });
    CodEstoqueAtual = 1;
    mes_fiscal_bench::MontarCadastros();
    mes_fiscal_bench::Executar("update mercador set estfis = 500, ncm = '73181500', uni = 'UN'");
  }

  // The month at another size, unless it has it already.
  void Preparar(int n) {
    if (n == notas) return;
    mes_fiscal_bench::MontarNotas(n);
    Completar(n);
    mes_fiscal_bench::Analisar();
    notas = n;
  }

private:
  // What this file reads beyond the month: customer or supplier on each
  // note, retained ICMS-ST on one item in ten, and the purchase of 2016
  // that prices the inventory.
  static void Completar(int n) {
    mes_fiscal_bench::Executar("update notfis set clifor = case when proter = 'P' then 'C' else 'F' end");
    Conexao->ExecSQL("insert into impnf (coditenotfis, codimp, bascal, porbascal, ali, valimp, codsittri) "
                     "select cod, $1::int, qua * valven * 1.4, '100', 18, qua * valven * 0.07, 10 from itenotfi "
                     "where cfo <> '1352' and cod % 10 = 0",
                     {CodIcmsSub});
    Conexao->ExecSQL(
        "insert into notfis (c, cod, proter, clifor, mod, ser, ent, codcli, razsoc, cgc, insest, uf, codpai, datemi,"
        " valbru, valdes, sitnfe) "
        "values ($1::int, $1::int, 'T', 'F', '55', '1', 1, 1, 'Parte 1', '00000000000001', '9012345601', 'PR', 1058,"
        " date '2016-12-15', 100, 0, 0)",
        {2 * n});
    Conexao->ExecSQL("insert into itenotfi (cod, cnotfis, codnotfis, codmer, mer, uni, cfo, qua, valven, codorimer) "
                     "select $1::int + g, $2::int, $2::int, g, 'Produto', 'UN', '1102', 10, 2.5, 0 "
                     "from generate_series(1, $3::int) g",
                     {2 * n * mes_fiscal_bench::ItensPorNota, 2 * n, mes_fiscal_bench::Produtos});
  }
};

AmbienteSintegra* Ambiente = nullptr;

sintegra::Pedido PedidoDoMes() {
  sintegra::Pedido p;
  p.periodo = {mes_fiscal_bench::kInicio, mes_fiscal_bench::kFim, 0};
  p.emitidas = p.recebidas = true;
  p.registros.fill(true);
  return p;
}

sintegra::Empresa EmpresaBench() {
  sintegra::Empresa e;
  e.cnpj = "12345678000195", e.ie = "9012345601", e.razao = "Indústria Exemplo", e.cidade = "Curitiba";
  e.uf = "PR", e.logradouro = "Rua", e.numero = "1", e.bairro = "Centro", e.cep = "80000000";
  e.contato = "Contador", e.fone = "4133330000";
  return e;
}

// Argument: the month's invoices.  The statements are those of the last
// run; the session's first run also reads the columns of the three note
// tables once, shown apart.
void ArquivoDoMes(benchmark::State& state) {
  Ambiente->Preparar(int(state.range(0)));
  MedidaBench medida;
  sintegra::Resultado r;
  long long primeira = -1, ultima = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const long long antes = medida.comandos;
    MedirNoBench(state, medida, [&] {
      r = sintegra::Gerar(PedidoDoMes(), EmpresaBench(), {CodIcms, CodIpi, CodIcmsSub});
    });
    ultima = medida.comandos - antes;
    if (primeira < 0) primeira = ultima;
    state.ResumeTiming();
  }
  state.counters["notas"] = double(r.notas);
  state.counters["linhas"] = double(r.linhas.size());
  for (size_t k = 0; k < sintegra::kTiposContados.size(); ++k)
    state.counters["reg" + std::to_string(sintegra::kTiposContados[k])] = double(r.contagens[k]);
  state.counters["comandos_enviados"] = double(ultima);
  state.counters["comandos_primeira"] = double(primeira);
}

BENCHMARK(ArquivoDoMes)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] {
    auto a = std::make_shared<AmbienteSintegra>();
    Ambiente = a.get();
    return std::shared_ptr<void>(a);
  });
}
