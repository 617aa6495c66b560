// Figures of the products report on a large installation: 200,000 product
// variants (40,000 references in five sizes) with stock rows at the
// location.  Measured: a bare select of the same rows joined to their stock
// rows, the report's "Consultar" through the print into the preview, and
// the same with a past date (one run of the goods movement service more),
// with the statements sent beside each: they do not grow with the products.
// The server comes from BENCH_HOST / BENCH_PORT.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <stdexcept>

#include "bench/banco_bench.h"
#include "bench/esquema_bench.h"
#include "bench/rodar_bench.h"
#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "inventory/queries/relatorio_produtos.h"
#include "inventory/queries/relmer.h"
#include "inventory/registro.h"

namespace {

constexpr int ReferenciasRelMer = 40000, TamanhosRelMer = 5;

struct AmbienteRelatorioProdutos : EsquemaBench {
  DialogosBench dialogos;

  AmbienteRelatorioProdutos() : EsquemaBench("bench_relatorio_produtos", {"Fin", "Ven"}) {
    if (!QFile::copy(QString(SISTEMA_FONTES) + "/resources/ini/RelMer.ini", pasta.path() + "/ini/RelMer.ini"))
      throw std::runtime_error("não foi possível copiar RelMer.ini");
    auto& c = banco->Conexao();
    c.ExecSQL("insert into categori (cod, cat, codest) values (1, 'Matriz', 1)");
    c.ExecSQL("insert into tamanho (tam, ord) values ('PP', 1), ('P', 2), ('M', 3), ('G', 4), ('GG', 5)");
    c.ExecSQL("insert into mercador (cod, codbar, mer, codtam, valcus, valven, ativo) select g,"
              " 'R' || lpad(((g - 1) / $2::int)::text, 7, '0'), 'PRODUTO ' || ((g - 1) / $2::int),"
              " (array['PP', 'P', 'M', 'G', 'GG'])[1 + (g - 1) % $2::int], 10, 25, 1"
              " from generate_series(1, $1::int) g",
              {ReferenciasRelMer * TamanhosRelMer, TamanhosRelMer});
    c.ExecSQL("insert into iteest (codest, codmer, estest, estatu) select 1, g, g % 7, g % 7"
              " from generate_series(1, $1::int) g",
              {ReferenciasRelMer * TamanhosRelMer});
    c.ExecSQL("insert into difest (cod, dat, entsai, codcat) values (1, date '2026-03-05', 'E', 1)");
    c.ExecSQL("insert into itedifes (coddifest, codmer, qua) select 1, g, 1 from generate_series(1, $1::int, 10) g",
              {ReferenciasRelMer * TamanhosRelMer});
    c.ExecSQL("analyze");
    CodEstoqueAtual = 1;
    CategoriaAtual = 1;
    RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = true;
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 3, 10), QTime(9, 0)); });
    Pg.gCodUsuario = QStringLiteral("1");
    ControlarAcesso = false;
    RegistrarFormulariosEstoque();
    InstalarDialogos(&dialogos);
  }
  ~AmbienteRelatorioProdutos() {
    InstalarDialogos(nullptr);
    Relogio::DefinirAgora({});
  }
};

// The rows the report reads, fetched whole: the floor of the measure.
void SelectBrutoComEstoque(benchmark::State& state) {
  int linhas = 0;
  for (auto _ : state)
    linhas = ExecutarMeu(QStringLiteral("select m.cod, m.codbar, m.mer, m.valcus, m.valven, m.codpad, m.codtam, "
                                        "m.codsecmer, m.codsubsecmer, m.estmin, m.desfor, e.estest from mercador m "
                                        "left join iteest e on e.codmer = m.cod and e.codest = 1 order by m.codbar"))
                 .Linhas();
  state.counters["linhas"] = linhas;
}

// The selection, the figures and the size pivot without the print.
void FigurasRelatorioProdutos(benchmark::State& state) {
  RelatorioProdutos relatorio;
  std::size_t linhas = 0;
  double selecao = 0, grade = 0;
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    relatorio.SelecionarProdutos();
    selecao += double(t.restart());
    relatorio.GerarImpressao();
    relatorio.FiltrarSituacao();
    grade += double(t.elapsed());
    linhas = relatorio.grade.linhas.size();
  }
  state.counters["linhas_impressao"] = static_cast<double>(linhas);
  state.counters["selecao_ms"] = selecao / double(state.iterations());
  state.counters["grade_ms"] = grade / double(state.iterations());
}

// "Consultar" from the form to the preview; argument 1 with a past date.
void ConsultarRelatorioProdutos(benchmark::State& state) {
  std::unique_ptr<trelMer> f(qobject_cast<trelMer*>(CriarFormulario(QStringLiteral("trelMer"))));
  if (!f) throw std::runtime_error("trelMer não registrado");
  f->Show();
  QCoreApplication::processEvents();
  f->eDatPer->setText(state.range(0) == 1 ? QStringLiteral("06/03/2026") : QString());
  long long comandos = 0;
  for (auto _ : state) {
    const long long c0 = Conexao->ComandosEnviados();
    f->Button1->click();
    comandos = Conexao->ComandosEnviados() - c0;
  }
  state.counters["variantes"] = ReferenciasRelMer * TamanhosRelMer;
  state.counters["comandos_enviados"] = static_cast<double>(comandos);
  f.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

BENCHMARK(SelectBrutoComEstoque)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(FigurasRelatorioProdutos)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ConsultarRelatorioProdutos)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] { return std::make_shared<AmbienteRelatorioProdutos>(); });
}
