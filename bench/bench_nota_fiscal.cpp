// Figures of opening the nota fiscal form on 100,000 notes of one model and
// series (goal: within 150 ms with the last note shown), both twins.  The
// server comes from BENCH_HOST / BENCH_PORT.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "bench/banco_bench.h"
#include "bench/rodar_bench.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/dicionario.h"
#include "foundation/sessao/sessao.h"
#include "invoicing/form/cadnotfis.h"

namespace {

constexpr int NotasBench = 100000;

struct AmbienteNotaFiscal {
  QTemporaryDir pasta;
  std::unique_ptr<BancoBench> banco;

  AmbienteNotaFiscal() {
    PastaSistema = pasta.path();
    QDir().mkpath(pasta.path() + "/ini");
    for (const char* parte : {"tabFin.ini", "tabVen.ini", "tabNF.ini"})
      QFile::copy(QString(SISTEMA_FONTES) + "/resources/ini/" + parte, pasta.path() + "/ini/" + parte);
    QFile nfe(pasta.path() + "/ini/NFeBench.ini");
    nfe.open(QIODevice::WriteOnly);
    nfe.write("[Emitente]\r\nCnpj=11222333000181\r\nUf=SP\r\n");
    nfe.close();
    Pg.ArqNFe = "\\ini\\NFeBench.ini";
    banco = std::make_unique<BancoBench>("bench_nota_fiscal");
    Conexao = &banco->Conexao();
    IncorporarArquivosIni("Fin,Ven,NF");
    ConferirTabelas("", false, nullptr, nullptr, "");
    Conexao->ExecSQL("insert into notfis (cod, proter, mod, ser, cgcemi, razsoc, datemi, imp) "
                     "select g, 'P', '55', '001', '11222333000181', 'Cliente ' || g, current_date, 1 "
                     "from generate_series(1, $1::int) g",
                     {NotasBench});
    Conexao->ExecSQL("analyze notfis");
    // As during an invoicing: the model is given, nothing is asked.
    FaturamentoLocal = true;
    gModNotFis = "55";
  }
  ~AmbienteNotaFiscal() {
    Conexao = nullptr;
    banco.reset();
  }
};

template <class F>
void AbrirNotas(benchmark::State& state) {
  for (auto _ : state) {
    F f;
    f.Show();
    if (f.p->FieldByName("Cod")->AsInteger() != NotasBench) {
      state.SkipWithError("a última nota não foi mostrada");
      break;
    }
  }
  state.counters["notas"] = NotasBench;
}

void AbrirNotaFiscalNova(benchmark::State& state) { AbrirNotas<tCadNotFisNew>(state); }
void AbrirNotaFiscalAntiga(benchmark::State& state) { AbrirNotas<tCadNotFis>(state); }

BENCHMARK(AbrirNotaFiscalNova)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(AbrirNotaFiscalAntiga)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] { return std::shared_ptr<void>(std::make_shared<AmbienteNotaFiscal>()); });
}
