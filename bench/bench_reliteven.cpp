// Figures of "Itens Vendidos" over a year: 20,000 sales with 100,000 items
// of 5,000 products (500 references in two colours and five sizes), listed
// with values and stock, folded into the size grid and written as the
// 132-column listing to a text file (goal: under 3 s; the statements sent
// do not grow with the number of items).  The schema is the shipped
// dictionary (finance and sales parts); the server comes from BENCH_HOST /
// BENCH_PORT.
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "bench/esquema_bench.h"
#include "bench/rodar_bench.h"
#include "foundation/db/conexao.h"
#include "foundation/sessao/instalacao.h"
#include "foundation/sessao/sessao.h"
#include "sales/reports/reliteven.h"

namespace {

struct AmbienteRelIteVen : EsquemaBench {
  AmbienteRelIteVen() : EsquemaBench("bench_reliteven", {"Fin", "Ven"}) {
    QFile layout(pasta.path() + "/ini/MovCai.ini");
    if (layout.open(QIODevice::WriteOnly))
      layout.write("[Configuracoes]\r\nArquivo=1\r\nSaida=\\saida_itens\r\nEjetar=1\r\n");
    layout.close();
    Pg.gCodUsuario = "1";
    RegCli.Cadastro[EmpresaAtual].CadMer_Padrao = true;
    RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = true;
    CodEstoqueAtual = 3;
    TConexao& c = *Conexao;
    c.ExecSQL("insert into tamanho (tam, ord) values ('P', 1), ('M', 2), ('G', 3), ('GG', 4), ('XG', 5)");
    c.ExecSQL("insert into padmer (cod, padmer) values ('AZ', 'Azul'), ('VM', 'Vermelho')");
    c.ExecSQL("insert into categori (cod, cat) select g, 'Categoria ' || g from generate_series(1, 5) g");
    c.ExecSQL("insert into mercador (cod, codbar, mer, codpad, codtam, valven, ativo) "
              "select g, 'REF' || lpad(((g - 1) / 10)::text, 4, '0'), 'Produto ' || ((g - 1) / 10), "
              "case when (g - 1) % 10 < 5 then 'AZ' else 'VM' end, "
              "(array['P','M','G','GG','XG'])[1 + (g - 1) % 5], 60, 1 from generate_series(1, 5000) g");
    c.ExecSQL("insert into iteest (codest, codmer, estest) select 3, g, g % 20 from generate_series(1, 5000) g");
    c.ExecSQL("insert into pedsai (cod, codven, codcli, codcat, dat, valbru, valliq, valdestro) "
              "select g, 1, 1, 1 + g % 5, date '2025-01-01' + g % 365, 300, 290, 0 from generate_series(1, 20000) g");
    c.ExecSQL("insert into itepedsa (codped, codmer, quaven, valven) "
              "select 1 + g % 20000, 1 + g % 5000, 1 + g % 3, 50 + g % 2 from generate_series(1, 100000) g");
    c.ExecSQL("analyze");
  }
};

void ListarAno(benchmark::State& state) {
  MedidaBench medida;
  int linhas = 0;
  for (auto _ : state) {
    state.PauseTiming();
    trelIteVen f;
    f.rbMovVen->click();
    f.cbVal->setChecked(true);
    f.cbEst->setChecked(true);
    MedirNoBench(state, medida, [&f] { f.bImp->click(); });
    linhas = int(f.sgImp.linhas.size());
    state.ResumeTiming();
  }
  state.counters["linhas"] = linhas;
  state.counters["ms_por_consulta"] = medida.milissegundos / static_cast<double>(state.iterations());
  state.counters["comandos_enviados"] = static_cast<double>(medida.comandos) / static_cast<double>(state.iterations());
}

BENCHMARK(ListarAno)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] { return std::shared_ptr<void>(std::make_shared<AmbienteRelIteVen>()); });
}
