// Figures of the generic lookup on a 200,000-row product table: the time
// from the typed text to the first page shown in the grid.
//   - the product lookup (a query lookup over the product select, with
//     stock and price table): a letter re-queries with a limit, so only the
//     first page is computed and crosses the wire; for comparison the same
//     select read whole;
//   - a table lookup over the same rows: each key positions the grid with
//     keyed queries, counting nothing.
// Beside each, the plain index query with the same limit, in the same run:
// the ratio is the figure that does not depend on the machine.  The tables
// get the indexes the program gives the lookups (indices_pesquisa.h).
// The server comes from BENCH_HOST / BENCH_PORT (a socket folder or host).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "bench/banco_bench.h"
#include "bench/rodar_bench.h"
#include "foundation/db/conexao.h"
#include "foundation/db/resultado.h"
#include "foundation/db/consulta_cursor.h"
#include "foundation/db/dataset.h"
#include "foundation/dialogos.h"
#include "foundation/geral/dicionario_catalogo.h"
#include "foundation/geral/fin_ger.h"
#include "foundation/geral/indices_pesquisa.h"
#include "foundation/ini/ini.h"
#include "foundation/geral/objeto_pesquisa.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/dbgrid_new.h"

namespace {

constexpr int Produtos = 200000;

const char* const DicionarioTexto =
    "[tabelas]\r\nmercador=Mercadorias\r\nartigo=Artigos\r\n"
    "[mercador.campos]\r\ncod=integer*\r\nmer=character(40)\r\ncodbar=character(13)\r\nuni=character(3)\r\n"
    "ativo=integer\r\nvalcus=numeric\r\nmarluc=numeric\r\ndesfor=character(20)\r\nvalven=numeric\r\n"
    "codmar=integer\r\nfiltro=integer\r\n"
    "[artigo.campos]\r\ncod=integer*\r\nart=character(40)\r\nativo=integer\r\n"
    "[artigo.indices]\r\ncod=1\r\nart=1\r\n";

const char* const FindTexto =
    "[Mercadoria]\r\nTabela=mercador\r\nCaption=Produtos\r\n"
    "SQL=select mercador.codbar, mercador.mer from mercador\r\n"
    "Indice=mercador.mer,mercador.codbar\r\nIndicef3=mercador.mer\r\n"
    "Campo0=mercador.codbar|13|Referência\r\nCampo1=mercador.mer|30|Descrição\r\nCampo2=mercador.estest|8|Estoque\r\n"
    "Campo3=mercador.valven|10|Preço\r\nCampo4=mercador.ativo|0\r\n";

// A private program folder and a database with 200,000 products, their
// stock rows and a price table; removed at the end.
struct Ambiente {
  QTemporaryDir pasta;
  std::unique_ptr<BancoBench> banco;
  Ambiente() {
    QDir(pasta.path()).mkpath("ini");
    PastaSistema = pasta.path();
    Escrever("ini/tabelas.ini", DicionarioTexto);
    Escrever("ini/find.ini", FindTexto);
    banco = std::make_unique<BancoBench>("bench_lookup");
    Conexao = &banco->Conexao();
    Povoar();
  }
  ~Ambiente() {
    Conexao = nullptr;
    banco.reset();
  }
  void Escrever(const QString& relativo, const char* texto) {
    QFile f(pasta.path() + "/" + relativo);
    if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("não foi possível gravar " + relativo.toStdString());
    f.write(texto);
  }
  void Povoar() {
    auto& c = banco->Conexao();
    c.ExecSQL(
        "create table mercador (cod integer primary key, mer character(40), codbar character(13), uni character(3),"
        " ativo integer, valcus numeric, marluc numeric, desfor character(20), valven numeric, codmar integer,"
        " filtro integer)");
    c.ExecSQL(
        "insert into mercador select g, upper(substr(md5(g::text), 1, 8)) || ' PRODUTO ' || g, lpad(g::text, 13, '0'),"
        " 'UN', case when g % 50 = 0 then 0 else 1 end, 10 + g % 90, 30, '', 20 + g % 180, 1 + g % 20, 0"
        " from generate_series(1, $1::int) g", {Produtos});
    c.ExecSQL("create table marca (cod integer primary key, mar character(20))");
    c.ExecSQL("insert into marca select g, 'MARCA ' || g from generate_series(1, 20) g");
    c.ExecSQL("create table iteest (codest integer, codmer integer, estest numeric)");
    c.ExecSQL("insert into iteest select 1, g, g % 37 from generate_series(1, $1::int) g", {Produtos});
    c.ExecSQL("create index iteest_mer on iteest (codmer, codest)");
    c.ExecSQL("create table itetabpr (codmer integer, codtabpre integer, valpro numeric, valven numeric)");
    c.ExecSQL("insert into itetabpr select g, 1, 0, 15 + g % 100 from generate_series(1, $1::int, 3) g", {Produtos});
    c.ExecSQL("create index itetabpr_mer on itetabpr (codmer, codtabpre)");
    c.ExecSQL("create table artigo as select cod, mer as art, ativo from mercador");
    c.ExecSQL("alter table artigo add primary key (cod)");
    c.ExecSQL("create index artigo_art on artigo (art)");
    CatalogoBanco catalogo = CatalogoBanco::Ler(c);
    CriarIndicesPesquisa(c, catalogo, TIni(QStringLiteral("\\ini\\tabelas.ini")), TIni(QStringLiteral("\\ini\\find.ini")));
    c.ExecSQL("analyze");
    CodEstoqueAtual = 1;
    TabelaPrecoPadrao = 1;
  }
};

// A lookup form set up over a table, shown (offscreen) as the person sees it.
std::unique_ptr<TFinGer> Formulario(const QString& tabela) {
  auto f = std::make_unique<TFinGer>();
  tObjeto o;
  o.Tabela = tabela;
  o.NomeCampo = "COD";
  if (!f->Preparar(o)) throw std::runtime_error("a pesquisa não se preparou");
  f->show();
  return f;
}

// The grid paints the rows it shows: the first page is on the screen.
void MostrarPrimeiraPagina(TFinGer& f) { benchmark::DoNotOptimize(f.DBGrid2->grab()); }

const char* const Letras[] = {"A", "B", "C", "D", "E", "F", "1", "7"};

// A letter typed into the product lookup: the re-query and the first page.
void ProdutoPrimeiraLetra(benchmark::State& state) {
  auto f = Formulario("mercador");
  long long comandos = 0, buscadas = 0, linhas = 0;
  int i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    f->q->Close();
    {
      const QSignalBlocker b(f->eFind);
      f->eFind->clear();
    }
    const long long c0 = Conexao->ComandosEnviados();
    state.ResumeTiming();
    f->eFind->setText(Letras[i++ % 8]);
    MostrarPrimeiraPagina(*f);
    state.PauseTiming();
    comandos = Conexao->ComandosEnviados() - c0;
    buscadas = f->q->LinhasBuscadas();
    linhas = f->q->RecordCount();
    state.ResumeTiming();
  }
  state.counters["linhas_do_resultado"] = static_cast<double>(linhas);
  state.counters["linhas_lidas"] = static_cast<double>(buscadas);
  state.counters["comandos_enviados"] = static_cast<double>(comandos);
}

// Further letters find their row in the open result.
void ProdutoLetrasSeguintes(benchmark::State& state) {
  auto f = Formulario("mercador");
  f->eFind->setText("A");
  const QStringList textos{"A1", "A2", "A3", "AB", "AC", "AF"};
  int i = 0;
  for (auto _ : state) {
    f->eFind->setText(textos[i++ % textos.size()]);
    MostrarPrimeiraPagina(*f);
  }
}

// A partial search that every product meets: the first page of a result
// of 196,000 rows.
void ProdutoParcialTodos(benchmark::State& state) {
  auto f = Formulario("mercador");
  f->cbPar->setChecked(true);
  long long linhas = 0;
  for (auto _ : state) {
    state.PauseTiming();
    f->q->Close();
    {
      const QSignalBlocker b(f->eFind);
      f->eFind->clear();
    }
    state.ResumeTiming();
    f->eFind->setText("PRODUTO");
    for (int i = 0; i < 70; ++i) f->tBusParTimer();
    MostrarPrimeiraPagina(*f);
    state.PauseTiming();
    linhas = f->q->RecordCount();   // a count of its own, not on the way to the page
    state.ResumeTiming();
  }
  state.counters["linhas_do_resultado"] = static_cast<double>(linhas);
}

// For comparison: the same re-query read whole by a plain query.
void LerInteiro(benchmark::State& state, const QString& texto, bool parcial) {
  auto f = Formulario("mercador");
  f->cbPar->setChecked(parcial);
  f->eFind->setText(texto);
  for (int i = 0; parcial && i < 70; ++i) f->tBusParTimer();
  const QStringList sql = f->q->SQL;
  const QVariant padrao = f->q->Param("pesquisa1");
  long long linhas = 0;
  for (auto _ : state) {
    Consulta q;
    q.SetConnection(Conexao);
    q.SQL = sql;
    q.SetParam("pesquisa1", padrao);
    q.Open();
    linhas = q.RecordCount();
  }
  state.counters["linhas_lidas"] = static_cast<double>(linhas);
}
void ProdutoLidoInteiro(benchmark::State& state) { LerInteiro(state, "A", false); }
void ProdutoParcialTodosLidoInteiro(benchmark::State& state) { LerInteiro(state, "PRODUTO", true); }

// A table lookup: each text positions the grid with one keyed query.
void TabelaMaisProximo(benchmark::State& state) {
  auto f = Formulario("artigo");
  const QStringList textos{"A", "7F3", "C0", "E", "19", "B5A"};
  long long comandos = 0;
  int i = 0;
  for (auto _ : state) {
    const long long c0 = Conexao->ComandosEnviados();
    f->eFind->setText(textos[i++ % textos.size()]);
    MostrarPrimeiraPagina(*f);
    comandos = Conexao->ComandosEnviados() - c0;
  }
  state.counters["comandos_enviados"] = static_cast<double>(comandos);
  state.counters["linhas_da_tabela"] = f->p->RecordCount();
}

// The plain index queries with the limits of the lookups' first pages.
void Referencia(benchmark::State& state, const char* sql, const QStringList& valores) {
  int i = 0;
  for (auto _ : state) {
    ResultadoPg r = ExecutarPg(*Conexao, QString::fromLatin1(sql), {Valor(valores[i++ % valores.size()])});
    benchmark::DoNotOptimize(r.Linhas());
  }
}
void ReferenciaProdutoIndice(benchmark::State& state) {
  Referencia(state,
             "select codbar, mer from mercador where left(upper(cast(mer as char(100))), 1) = $1 order by mer limit 100",
             {"A", "B", "C", "D", "E", "F", "1", "7"});
}
void ReferenciaTabelaIndice(benchmark::State& state) {
  Referencia(state, "select cod, art, ativo from artigo where art >= $1 order by art, cod limit 200",
             {"A", "7F3", "C0", "E", "19", "B5A"});
}

BENCHMARK(ProdutoPrimeiraLetra)->Unit(benchmark::kMillisecond)->Iterations(8)->UseRealTime();
BENCHMARK(ProdutoLetrasSeguintes)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();
BENCHMARK(ProdutoLidoInteiro)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(ProdutoParcialTodos)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(ProdutoParcialTodosLidoInteiro)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(TabelaMaisProximo)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();
BENCHMARK(ReferenciaProdutoIndice)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();
BENCHMARK(ReferenciaTabelaIndice)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();


}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] { return std::make_shared<Ambiente>(); });
}
