// Figures of the price-table form on large tables: the time to load the
// grid of a table of 20,000 and of 200,000 items, and to print the price
// list of the larger one to the preview; statements sent and the peak
// resident memory of the process so far beside each.  The statements of a
// load are the same for both sizes: the rows come in one query, whatever
// their number.  The schema is the shipped dictionary's finance and sales
// parts, checked as at start-up.  The server comes from BENCH_HOST / BENCH_PORT.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>
#include <stdexcept>

#include "bench/banco_bench.h"
#include "bench/esquema_bench.h"
#include "bench/rodar_bench.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/dicionario.h"
#include "foundation/sessao/sessao.h"
#include "masterdata/prices/cadtabpre.h"
#include "masterdata/prices/movimptabpre.h"
#include "masterdata/prices/registro.h"

namespace {

constexpr int ItensMenor = 20000, ItensMaior = 200000;

// The options dialog is confirmed as it stands; the preview is closed.
class DialogosTabelaPrecos : public DialogosBench {
public:
  int ExecutarModal(QWidget& janela) override {
    if (auto* opcoes = qobject_cast<TmovImpTabPre*>(&janela)) {
      opcoes->bOk->click();
      return mrOk;
    }
    return mrOk;
  }
};

struct AmbienteTabelaPrecos : EsquemaBench {
  DialogosTabelaPrecos dialogos;

  AmbienteTabelaPrecos() : EsquemaBench("bench_tabela_precos", {"Fin", "Ven"}) {
    if (!QFile::copy(QString(SISTEMA_FONTES) + "/resources/ini/TabPre.ini", pasta.path() + "/ini/TabPre.ini"))
      throw std::runtime_error("não foi possível copiar TabPre.ini");
    Povoar();
    Pg.gCodUsuario = QStringLiteral("1");
    ControlarAcesso = false;
    RegistrarFormulariosPrecos();
    InstalarDialogos(&dialogos);
  }
  ~AmbienteTabelaPrecos() { InstalarDialogos(nullptr); }
  void Povoar() {
    auto& c = banco->Conexao();
    c.ExecSQL("insert into tabpre (cod, tabpre, porluc, ativo) values (1, 'Menor', 25, 1), (2, 'Maior', 25, 1)");
    c.ExecSQL(
        "insert into mercador (cod, codbar, mer, uni, valcus, ativo) select g, lpad(g::text, 13, '0'),"
        " 'PRODUTO ' || upper(substr(md5(g::text), 1, 10)), 'UN', 10 + g % 90, 1 from generate_series(1, $1::int) g",
        {ItensMaior});
    c.ExecSQL("insert into itetabpr (codtabpre, codmer, valven, valpro) select 1, g, 20 + g % 180, 0"
              " from generate_series(1, $1::int) g",
              {ItensMenor});
    c.ExecSQL("insert into itetabpr (codtabpre, codmer, valven, valpro) select 2, g, 20 + g % 180,"
              " case when g % 10 = 0 then 15 else 0 end from generate_series(1, $1::int) g",
              {ItensMaior});
    c.ExecSQL("analyze");
  }
};

double PicoMemoriaMb() {
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  return static_cast<double>(uso.ru_maxrss) / 1024.0;
}

// The form as the menu opens it, on the table of the given code.
std::unique_ptr<TcadTabPre> AbrirNaTabela(int codigo) {
  std::unique_ptr<TcadTabPre> f(qobject_cast<TcadTabPre*>(CriarFormulario(QStringLiteral("TcadTabPre"))));
  if (!f) throw std::runtime_error("TcadTabPre não registrado");
  f->Show();
  QCoreApplication::processEvents();
  if (!f->p->Locate("cod", codigo)) throw std::runtime_error("tabela de preço ausente");
  f->dspDataChange(f->p);
  return f;
}

// Loading the grid: the form is opened on the other table, then the table
// of the measure becomes current.
void CarregarGrade(benchmark::State& state) {
  const int codigo = static_cast<int>(state.range(0));
  long long comandos = 0;
  int linhas = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto f = AbrirNaTabela(codigo == 1 ? 2 : 1);
    const long long c0 = Conexao->ComandosEnviados();
    state.ResumeTiming();
    if (!f->p->Locate("cod", codigo)) throw std::runtime_error("tabela de preço ausente");
    f->dspDataChange(f->p);
    state.PauseTiming();
    comandos = Conexao->ComandosEnviados() - c0;
    linhas = f->tEst->RecordCount();
    f.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
  state.counters["linhas"] = linhas;
  state.counters["comandos_enviados"] = static_cast<double>(comandos);
  state.counters["pico_memoria_mb"] = PicoMemoriaMb();
}

// The price list of the 200,000 items, drawn into the preview.
void ImprimirListaPrecos(benchmark::State& state) {
  auto f = AbrirNaTabela(2);
  long long comandos = 0;
  for (auto _ : state) {
    const long long c0 = Conexao->ComandosEnviados();
    f->ImprimirTabela();
    comandos = Conexao->ComandosEnviados() - c0;
  }
  state.counters["linhas"] = f->tEst->RecordCount();
  state.counters["comandos_enviados"] = static_cast<double>(comandos);
  state.counters["pico_memoria_mb"] = PicoMemoriaMb();
}

}  // namespace

BENCHMARK(CarregarGrade)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ImprimirListaPrecos)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] { return std::make_shared<AmbienteTabelaPrecos>(); });
}
