// Figures of the goods movement on a year of documents: 300,000 item rows
// over the eleven kinds of stock document and 20,000 product variants.
// Measured against the bare sum of the same union per product (the summary
// alone) and the bare fetch of its item rows in the report's order (the
// summary with one detail row per document and the printed report: summary,
// details and the text of every row); and the stock of all 20,000 variants
// at a past date.  The server comes from BENCH_HOST / BENCH_PORT.
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QFile>
#include <memory>

#include "bench/esquema_bench.h"
#include "bench/rodar_bench.h"
#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/geral/edit_find.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "inventory/movement/estoque_na_data.h"
#include "inventory/movement/movimentacao.h"
#include "inventory/movement/relmovmer.h"

namespace {

constexpr int VariantesMov = 20000, ItensMov = 300000, DocumentosPorTipoMov = 3000;
const QDate kHojeMov(2026, 3, 10);

// Item table, its link, header table, quantity column, extra header columns.
struct TipoBenchMov {
  const char* itens;
  const char* ligacao;
  const char* cabecalho;
  const char* quantidade;
  const char* colunas;   // header columns after cod, dat
  const char* valores;
  const char* condicao;   // what tells the kind from another of the same tables
};
const TipoBenchMov kTiposBenchMov[] = {
    {"itepedsa", "codped", "pedsai", "quaven", "", "", "true"},
    {"itetrode", "codtrodev", "trodev", "qua", "", "", "true"},
    {"itepeden", "codped", "pedent", "qua", "", "", "true"},
    {"itedevco", "coddevcom", "devcom", "qua", "", "", "true"},
    {"itevenco", "codvencon", "vencon", "qua", ", entsai, pen", ", 'E', 1", "h.entsai = 'E' and h.pen = 1"},
    {"itevenco", "codvencon", "vencon", "qua", ", entsai, pen", ", 'S', 1", "h.entsai = 'S' and h.pen = 1"},
    {"itereqma", "codreqmat", "reqmat", "qua", ", entsai", ", 'E'", "h.entsai = 'E'"},
    {"itereqma", "codreqmat", "reqmat", "qua", ", entsai", ", 'S'", "h.entsai = 'S'"},
    {"itedifes", "coddifest", "difest", "qua", ", entsai", ", 'E'", "h.entsai = 'E'"},
    {"itedifes", "coddifest", "difest", "qua", ", entsai", ", 'S'", "h.entsai = 'S'"},
    {"itetra", "codtra", "transfer", "qua", ", codetades", ", 1", "true"},
};

struct AmbienteMovimentacao : EsquemaBench {
  QString uniaoNua;      // the bare union of the eleven kinds
  QString detalhesNus;   // its item rows with their documents, in the report's order
  AmbienteMovimentacao() : EsquemaBench("bench_movimentacao", {"Fin", "Ven", "Pro"}) {
    Relogio::DefinirAgora([] { return QDateTime(kHojeMov, QTime(10, 0)); });
    Conexao->ExecSQL("insert into mercador (cod, codbar, mer, codpad, codtam, codsecmer, ativo, valcus)"
                     " select g, 'R' || lpad((g / 4)::text, 6, '0'), 'PRODUTO ' || g, '0' || (g % 2), 'T' || (g % 4),"
                     " 1 + g % 20, 1, 3 from generate_series(1, $1::int) g",
                     {VariantesMov});
    Conexao->ExecSQL("insert into iteest (codest, codmer, estest, estatu) select 1, g, 50, 50 from generate_series(1, $1::int) g",
                     {VariantesMov});
    Conexao->ExecSQL("insert into opepro (cod, opepro, tip) values (1, 'Acabamento', 2)");
    const int porTipo = ItensMov / int(std::size(kTiposBenchMov));
    QStringList ramos;
    for (size_t t = 0; t < std::size(kTiposBenchMov); ++t) {
      const TipoBenchMov& k = kTiposBenchMov[t];
      const int base = int(t) * DocumentosPorTipoMov;
      Conexao->ExecSQL(QStringLiteral("insert into %1 (cod, dat%2) select %3 + g, date '2025-03-11' + (g % 365)%4"
                                      " from generate_series(1, %5) g")
                           .arg(QLatin1String(k.cabecalho), QLatin1String(k.colunas))
                           .arg(base)
                           .arg(QLatin1String(k.valores))
                           .arg(DocumentosPorTipoMov));
      Conexao->ExecSQL(QStringLiteral("insert into %1 (%2, codmer, %3) select %4 + 1 + g % %5, 1 + (g * 7919 + %6) % %7,"
                                      " 1 + g % 3 from generate_series(1, %8) g")
                           .arg(QLatin1String(k.itens), QLatin1String(k.ligacao), QLatin1String(k.quantidade))
                           .arg(base)
                           .arg(DocumentosPorTipoMov)
                           .arg(int(t))
                           .arg(VariantesMov)
                           .arg(porTipo));
      ramos << QStringLiteral("select i.codmer, i.%1 as qua from %2 i join %3 h on h.cod = i.%4")
                   .arg(QLatin1String(k.quantidade), QLatin1String(k.itens), QLatin1String(k.cabecalho),
                        QLatin1String(k.ligacao));
    }
    uniaoNua = ramos.join(QStringLiteral(" union all "));
    QStringList documentos;
    for (size_t t = 0; t < std::size(kTiposBenchMov); ++t) {
      const TipoBenchMov& k = kTiposBenchMov[t];
      documentos << QStringLiteral("select %1 as tipo, h.cod, h.dat, i.codmer, i.%2 as qua from %3 i join %4 h on h.cod = i.%5"
                                   " where %6 and h.dat between $1::date and $2::date")
                        .arg(int(t))
                        .arg(QLatin1String(k.quantidade), QLatin1String(k.itens), QLatin1String(k.cabecalho),
                             QLatin1String(k.ligacao), QLatin1String(k.condicao));
    }
    detalhesNus = QStringLiteral("select cod, dat, codmer, qua from (%1) m order by codmer, dat, tipo, cod")
                      .arg(documentos.join(QStringLiteral(" union all ")));
    Conexao->ExecSQL("analyze");
    CodEstoqueAtual = 1;
    RegCli.Cadastro[EmpresaAtual].Producao = true;
    QFile layout(PastaSistema + "/ini/MovCai.ini");
    if (layout.open(QIODevice::WriteOnly))
      layout.write("[Configuracao]\r\nVersao=2\r\n\r\n[Configuracoes]\r\nQuantidadeCopias=1\r\nArquivo=1\r\n"
                   "Saida=movimento.txt\r\n");
  }
};

AmbienteMovimentacao* Ambiente = nullptr;

FiltroMovimento AnoMov(bool detalhes) {
  FiltroMovimento f;
  f.inicial = kHojeMov.addYears(-1), f.final = kHojeMov;
  f.detalhes = detalhes;
  f.visValCus = true;
  return f;
}

// The yardstick: the same union summed per product, nothing else.
void SomaNuaPorProduto(benchmark::State& state) {
  MedidaBench medida;
  for (auto _ : state) {
    state.PauseTiming();
    MedirNoBench(state, medida, [] {
      ExecutarMeu(QStringLiteral("select codmer, sum(qua) from (%1) m group by codmer").arg(Ambiente->uniaoNua));
    });
    state.ResumeTiming();
  }
}

// The yardstick of the details: the same item rows with their document and
// date, in the report's order, fetched and nothing else.
void DetalhesNusDoAno(benchmark::State& state) {
  MedidaBench medida;
  int linhas = 0;
  for (auto _ : state) {
    state.PauseTiming();
    MedirNoBench(state, medida, [&] {
      linhas = ExecutarMeu(Ambiente->detalhesNus, {kHojeMov.addYears(-1), kHojeMov}).Linhas();
    });
    state.ResumeTiming();
  }
  state.counters["linhas"] = double(linhas);
  state.counters["comandos_enviados"] = double(medida.comandos) / state.iterations();
}

// Argument 1: with one detail row per document and product.
void MovimentacaoDoAno(benchmark::State& state) {
  const bool detalhes = state.range(0) == 1;
  MedidaBench medida;
  size_t linhas = 0;
  for (auto _ : state) {
    state.PauseTiming();
    MedirNoBench(state, medida, [&] { linhas = CalcularMovimentacao(AnoMov(detalhes)).detalhes.size(); });
    state.ResumeTiming();
  }
  state.counters["detalhes"] = double(linhas);
  state.counters["comandos_enviados"] = double(medida.comandos) / state.iterations();
}

// The report as a person prints it: summary, details and every row's text.
void RelatorioMovimentacaoDoAno(benchmark::State& state) {
  MedidaBench medida;
  for (auto _ : state) {
    state.PauseTiming();
    auto form = std::make_unique<trelMovMer>();
    form->eDat->SetText(QStringLiteral("10/03/2025 a 10/03/2026"));
    form->cbImpDet->setChecked(true);
    form->vCodMer = 1;   // no preview: the text goes to the layout's output
    MedirNoBench(state, medida, [&] { form->bImpClick(); });
    state.ResumeTiming();
  }
  state.counters["comandos_enviados"] = double(medida.comandos) / state.iterations();
}

void EstoqueNaDataDeTodos(benchmark::State& state) {
  std::vector<int> produtos;
  for (int g = 1; g <= VariantesMov; ++g) produtos.push_back(g);
  MedidaBench medida;
  for (auto _ : state) {
    state.PauseTiming();
    MedirNoBench(state, medida, [&] { EstoqueNaData(kHojeMov.addDays(-90), produtos); });
    state.ResumeTiming();
  }
  state.counters["produtos"] = VariantesMov;
}

BENCHMARK(SomaNuaPorProduto)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(DetalhesNusDoAno)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(MovimentacaoDoAno)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(RelatorioMovimentacaoDoAno)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(EstoqueNaDataDeTodos)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] {
    auto a = std::make_shared<AmbienteMovimentacao>();
    Ambiente = a.get();
    return std::shared_ptr<void>(a);
  });
}
