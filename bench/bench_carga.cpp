// Figures of the reference data of a new installation:
//   - the NCM/NBS load of a generated IBPT file of 25,000 lines, into an
//     empty table (the first start) and over a full one (a new version);
//   - the routine of "Cadastrar Itens Defaults" on an empty database (banks, CFOP, CST,
//     CSOSN, taxes, units).
// Counters: the statements sent to the server.
// The server comes from BENCH_HOST / BENCH_PORT (a socket folder or host).
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <stdexcept>

#include "bench/banco_bench.h"
#include "bench/pasta_bench.h"
#include "bench/rodar_bench.h"
#include "foundation/db/conexao.h"
#include "foundation/geral/dicionario.h"
#include "foundation/sessao/sessao.h"
#include "shell/itens_padrao.h"
#include "shell/tabelas_referencia.h"

namespace {
constexpr int kLinhasNcm = 25000;

// A program folder with the shipped dictionary parts under ini/, the
// program folder of the run while it lives.
class PastaCarga {
public:
  PastaCarga() {
    if (!pasta_.isValid()) throw std::runtime_error("não foi possível criar a pasta do programa");
    InstalarPastaBench(pasta_.path(), QString());   // the config.ini it writes is not read here
    PastaSistema = pasta_.path();
  }
  QString Arquivo(const QString& nome) const { return pasta_.path() + "/" + nome; }
  void Usar() const { PastaSistema = pasta_.path(); }

private:
  QTemporaryDir pasta_;
};

// A database of its own with the shipped schema of the modules that hold
// the reference tables; Conexao points at it while it lives.
class BancoCarga {
public:
  explicit BancoCarga(const QString& nome) : banco_(std::make_unique<BancoBench>(nome)) {
    Usar();
    tRegCliCad& modulos = RegCli.Cadastro[EmpresaAtual];
    modulos.Financeiro = modulos.Vendas = modulos.NotaFiscal = true;
    IncorporarArquivosIni("Fin,Ven,NF");
    ConferirTabelas("", true, nullptr, nullptr, "");
  }
  ~BancoCarga() { Conexao = nullptr; }
  void Usar() { Conexao = &banco_->Conexao(); }

private:
  std::unique_ptr<BancoBench> banco_;
};

// Four goods lines, then a service line; one code in ten comes twice (two
// Ex values), as in the published table.
void EscreverArquivoNcm(const QString& caminho, int versao) {
  QByteArray texto = "codigo;ex;tipo;descricao;aliqnac;aliqimp;" + QByteArray::number(versao) + "\r\n";
  for (int i = 0; i < kLinhasNcm; ++i) {
    const bool servico = i % 5 == 4;
    const QByteArray codigo = servico ? QByteArray::number(100000000 + i) : QByteArray::number(10000000 + i - (i % 10 == 8 ? 1 : 0));
    texto += codigo + (servico ? ";;1;" : ";;0;") + "Descri\xe7\xe3o do item " + QByteArray::number(i) +
             " da tabela de teste;13.45;20.18\r\n";
  }
  QFile f(caminho);
  if (!f.open(QIODevice::WriteOnly) || f.write(texto) != texto.size())
    throw std::runtime_error("não foi possível gravar NcmNbs.txt");
}

struct Ambiente;
Ambiente* ambiente = nullptr;

struct Ambiente {
  PastaCarga pasta;
  std::unique_ptr<BancoCarga> banco = std::make_unique<BancoCarga>("bench_carga");
  int versao = 0;
  Ambiente() { ambiente = this; }
  ~Ambiente() { ambiente = nullptr; }
};

void CarregarNcm(benchmark::State& state, bool tabelaVazia) {
  long long comandos = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (tabelaVazia) Conexao->ExecSQL("delete from ncmnbs");
    EscreverArquivoNcm(ambiente->pasta.Arquivo("NcmNbs.txt"), ++ambiente->versao);
    const long long antes = Conexao->ComandosEnviados();
    state.ResumeTiming();
    ImportarNcmNbs();
    comandos = Conexao->ComandosEnviados() - antes;
  }
  state.counters["linhas"] = kLinhasNcm;
  state.counters["comandos_enviados"] = static_cast<double>(comandos);
}

void NcmTabelaVazia(benchmark::State& state) { CarregarNcm(state, true); }
void NcmNovaVersao(benchmark::State& state) { CarregarNcm(state, false); }

// Each run on a new database and program folder of their own (a dictionary
// already checked would create key fields only), made outside the time.
void ItensPadraoBancoVazio(benchmark::State& state) {
  long long comandos = 0;
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto pasta = std::make_unique<PastaCarga>();
    auto banco = std::make_unique<BancoCarga>(QString("bench_itens_padrao%1").arg(n++));
    const long long antes = Conexao->ComandosEnviados();
    state.ResumeTiming();
    CadastrarItensPadrao();
    state.PauseTiming();
    comandos = Conexao->ComandosEnviados() - antes;
    banco.reset();
    pasta.reset();
    ambiente->banco->Usar();
    ambiente->pasta.Usar();
    state.ResumeTiming();
  }
  state.counters["comandos_enviados"] = static_cast<double>(comandos);
}

BENCHMARK(NcmTabelaVazia)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(NcmNovaVersao)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(ItensPadraoBancoVazio)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] { return std::make_shared<Ambiente>(); });
}
