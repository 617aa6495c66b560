// Figures of preparing a 990-item note as an NF-e and writing its XML, as
// the send does (goal: within 1 s), from the nota fiscal form.  The server
// comes from BENCH_HOST / BENCH_PORT.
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
#include "nfe/services/componente_nfe.h"
#include "nfe/services/notas_fiscais.h"

namespace {

constexpr int ItensBench = 990;

struct AmbientePreparoNFe {
  QTemporaryDir pasta;
  std::unique_ptr<BancoBench> banco;

  AmbientePreparoNFe() {
    PastaSistema = pasta.path();
    QDir().mkpath(pasta.path() + "/ini");
    for (const char* parte : {"tabFin.ini", "tabVen.ini", "tabNF.ini"})
      QFile::copy(QString(SISTEMA_FONTES) + "/resources/ini/" + parte, pasta.path() + "/ini/" + parte);
    QFile nfe(pasta.path() + "/ini/NFeBench.ini");
    nfe.open(QIODevice::WriteOnly);
    nfe.write("[Emitente]\r\nCNPJ=11222333000181\r\nIE=9044016688\r\nRazaoSocial=Empresa\r\nCEP=80010000\r\n"
              "Logradouro=Rua XV\r\nNumero=1\r\nBairro=Centro\r\nCodCidade=4106902\r\nCidade=Curitiba\r\nUF=PR\r\n"
              "CRT=3\r\n[WebService]\r\nUF=PR\r\nAmbiente=1\r\n");
    nfe.close();
    Pg.ArqNFe = "\\ini\\NFeBench.ini";
    banco = std::make_unique<BancoBench>("bench_preparar_nfe");
    Conexao = &banco->Conexao();
    IncorporarArquivosIni("Fin,Ven,NF");
    ConferirTabelas("", false, nullptr, nullptr, "");
    Conexao->ExecSQL("insert into cidade (cod, cid, uf, codibg) values (1, 'São Paulo', 'SP', 3550308)");
    Conexao->ExecSQL("insert into imposto (cod, imp, ope) values (1, 'ICMS', 'D'), (2, 'IPI', 'C'), (3, 'PIS', 'N'), "
                     "(4, 'COFINS', 'N')");
    Conexao->ExecSQL("insert into ncmnbs (cod, tab, alinac, aliimp) values ('61159500', 0, 10, 20)");
    Conexao->ExecSQL("insert into mercador (cod, codbar, mer, codean, codorimer) select g, g::text, 'Produto ' || g, "
                     "'7891234567895', 0 from generate_series(1, $1::int) g",
                     {ItensBench});
    Conexao->ExecSQL("insert into notfis (c, cod, proter, mod, ser, cgcemi, clifor, razsoc, cgc, insest, rua, bai, "
                     "cep, cid, uf, cfop, natope, datemi, imp, can, codnumchaace, valbru, valliq) values (1, 1, 'P', "
                     "'55', '001', '11222333000181', 'C', 'Cliente', '44555666000177', '110042490114', 'Av. A, 1', "
                     "'Centro', '01310100', 'São Paulo', 'SP', '6102', 'Venda', current_date, 0, 0, '24681357', "
                     "$1::numeric, $1::numeric)",
                     {ItensBench * 10});
    Conexao->ExecSQL("insert into itenotfi (cod, cnotfis, codnotfis, codmer, codbar, mer, uni, ncm, qua, valven, cfo, "
                     "codtriicm, codorimer) select g, 1, 1, g, g::text, 'Produto ' || g, 'UN', '61159500', 1, 10, "
                     "'6102', 0, 0 from generate_series(1, $1::int) g",
                     {ItensBench});
    Conexao->ExecSQL("insert into impnf (coditenotfis, codimp, codsittri, ali, bascal, porbascal, valimp) "
                     "select g, i, case when i = 1 then 0 else 50 end, 10, 10, '100', 1 "
                     "from generate_series(1, $1::int) g, generate_series(1, 4) i",
                     {ItensBench});
    Conexao->ExecSQL("analyze");
    FaturamentoLocal = true;
    gModNotFis = "55";
  }
  ~AmbientePreparoNFe() {
    Conexao = nullptr;
    banco.reset();
  }
};

void PrepararNotaGrande(benchmark::State& state) {
  tCadNotFisNew f;
  f.Show();
  for (auto _ : state) {
    if (!f.PrepararComponente(QStringLiteral("1"))) {
      state.SkipWithError("a nota não foi preparada");
      break;
    }
    const QString xml = f.VAZaNFe1->NotasFiscais().Items(0).GerarXML();
    if (xml.count(QStringLiteral("<det ")) != ItensBench) {
      state.SkipWithError("o documento não tem todos os itens");
      break;
    }
  }
  state.counters["itens"] = ItensBench;
}

BENCHMARK(PrepararNotaGrande)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] { return std::shared_ptr<void>(std::make_shared<AmbientePreparoNFe>()); });
}
