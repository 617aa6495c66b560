// Figures of building a note from an invoice answer of 1,000 items, as the
// sales forms' invoicing does (goal: within 2 s): time and statements sent
// to the server.  The server comes from BENCH_HOST / BENCH_PORT.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "bench/banco_bench.h"
#include "bench/esquema_bench.h"
#include "bench/rodar_bench.h"
#include "foundation/db/conexao.h"
#include "foundation/geral/dicionario.h"
#include "foundation/sessao/faturamento.h"
#include "foundation/sessao/sessao.h"
#include "invoicing/form/cadnotfis.h"

namespace {

constexpr int ItensImportacaoBench = 1000;

struct AmbienteImportacaoVenda : EsquemaBench {
  QByteArray resposta;

  AmbienteImportacaoVenda() : EsquemaBench("bench_importar_venda", {"Fin", "Ven", "NF"}) {
    QDir().mkpath(pasta.path() + "/impressao");
    QFile nfe(pasta.path() + "/ini/NFeBench.ini");
    nfe.open(QIODevice::WriteOnly);
    nfe.write("[Emitente]\r\nCnpj=11222333000181\r\nCidade=Curitiba\r\nUF=PR\r\nCRT=3\r\n");
    nfe.close();
    Pg.ArqNFe = "\\ini\\NFeBench.ini";
    Conexao->ExecSQL("insert into pais (cod, pai) values (1058, 'Brasil')");
    Conexao->ExecSQL("insert into cidade (cod, cid, uf, codpai) values (1, 'Curitiba', 'PR', 1058)");
    Conexao->ExecSQL("insert into cliente (cod, raz, cgc, ins, codcid) values (1, 'Cliente', '44.555.666/0001-77', "
                     "'123', 1)");
    Conexao->ExecSQL("insert into imposto (cod, imp, ope) values (1, 'ICMS', 'N')");
    Conexao->ExecSQL("insert into cfo (cfo, desnotfis, tipmovfis) values ('5102', 'Venda', 1)");
    Conexao->ExecSQL("insert into conimp (codcfo, codimp, codclafis, coduf, ali, porval) values "
                     "('5102', 1, 'A', 'PR', 18, 100)");
    Conexao->ExecSQL("insert into mercador (cod, codbar, mer, codclafis, pesliq, estfis) select g, g::text, "
                     "'Produto ' || g, 'A', 1, 0 from generate_series(1, $1::int) g",
                     {ItensImportacaoBench});
    Conexao->ExecSQL("analyze");
    resposta = "Cidade=\r\nPais=\r\nCliente=Cod=1\r\nPedSai=ValBru=10000\tValLiq=9000\t\r\n";
    for (int i = 1; i <= ItensImportacaoBench; ++i) resposta += "Mercador=Cod=" + QByteArray::number(i) + "\r\n";
    for (int i = 1; i <= ItensImportacaoBench; ++i)
      resposta += "ItePedSa=CodMer=" + QByteArray::number(i) + "\tQuaVen=1\tValVen=10\t\r\n";
    for (int i = 1; i <= 3; ++i) resposta += "ParPed=Dat=10/0" + QByteArray::number(i + 6) + "/2026\tVal=3000\t\r\n";
  }
};

AmbienteImportacaoVenda* AmbienteAtual = nullptr;

void ImportarRespostaGrande(benchmark::State& state) {
  const QString pastaImp = AmbienteAtual->pasta.path() + "/impressao";
  tCadNotFisNew f;
  long long comandos = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (const char* tabela : {"impnf", "itenotfi", "parnotfi", "notfismov", "notfis"})
      Conexao->ExecSQL(QStringLiteral("delete from ") + QLatin1String(tabela));
    QFile res(pastaImp + "/Req.res");
    res.open(QIODevice::WriteOnly);
    res.write(AmbienteAtual->resposta);
    res.close();
    const long long antes = Conexao->ComandosEnviados();
    state.ResumeTiming();
    f.DefinirFaturamento(true, "55", "001");
    if (f.ImportarVendaTxt(pastaImp, "1", "5102", "Venda", "10/06/2026", "10:00") < 1) {
      state.SkipWithError("a nota não foi gerada");
      break;
    }
    comandos = Conexao->ComandosEnviados() - antes;
  }
  state.counters["itens"] = ItensImportacaoBench;
  state.counters["comandos"] = static_cast<double>(comandos);
}

BENCHMARK(ImportarRespostaGrande)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] {
    auto ambiente = std::make_shared<AmbienteImportacaoVenda>();
    AmbienteAtual = ambiente.get();
    return std::shared_ptr<void>(ambiente);
  });
}
