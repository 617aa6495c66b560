// Figures of the month's EFD ICMS/IPI file: 10,000 invoices with 100,000
// items (ICMS, IPI, PIS and COFINS rows), 2,000 products, 1,000 parties and
// 300 CT-e, half the invoices bought from suppliers.  Measured: the whole
// text (every block) and block K alone, with the statements each sends.
// The server comes from BENCH_HOST / BENCH_PORT.
#include <benchmark/benchmark.h>

#include "bench/esquema_bench.h"
#include "bench/rodar_bench.h"
#include "fiscal/sped/icmsipi/blocos_efd_icmipi.h"
#include "fiscal/sped/icmsipi/estado_efd_icmipi.h"
#include "fiscal/sped/icmsipi/gerador_efd_icmipi.h"
#include "fiscal/sped/icmsipi/parametros_efd_icmipi.h"
#include "fiscal/sped/icmsipi/selecao_efd_icmipi.h"
#include "foundation/db/conexao.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"

namespace {

constexpr int NotasSped = 10000, ItensPorNotaSped = 10, ProdutosSped = 2000, ParticipantesSped = 1000,
              CtesSped = 300;
const QDate kInicioSped(2017, 1, 1), kFimSped(2017, 1, 31);

void ExecutarSped(const char* sql) { Conexao->ExecSQL(QString::fromUtf8(sql)); }

struct AmbienteSped : EsquemaBench {
  AmbienteSped() : EsquemaBench("bench_sped", {"Fin", "Ven", "NF", "Pro"}) {
    Relogio::DefinirAgora([] { return QDateTime(QDate(2017, 3, 1), QTime(10, 0)); });
    CodEstoqueAtual = 1;
    ExecutarSped("insert into cidade (cid, uf, codibg, codpai) values ('Curitiba', 'PR', 4106902, 1058)");
    ExecutarSped("insert into unimed (unimed, des) values ('UN', 'Unidade'), ('KG', 'Quilograma'), ('SV', 'Serviço')");
    ExecutarSped("insert into cfo (cfo, desnotfis) values ('5102', 'Venda'), ('1102', 'Compra'), "
                 "('2102', 'Compra de outro estado'), ('1352', 'Frete')");
    ExecutarSped("insert into secmer (cod, secmer, tip) select g, 'Seção ' || g, g % 3 from generate_series(0, 9) g");
    ExecutarSped("insert into mercador (cod, codbar, mer, codsecmer, ativo) "
                 "select g, 'R' || g, 'Produto ' || g, g % 10, 1 from generate_series(1, 2000) g");
    ExecutarSped("insert into iteest (codest, codmer, estest, estatu) select 1, g, 500, 500 "
                 "from generate_series(1, 2000) g where g % 9 <> 0");
    // Even notes are the company's sales, odd ones purchases from suppliers;
    // each party has a code of its own.
    Conexao->ExecSQL(
        "insert into notfis (c, cod, proter, mod, ser, ent, codcli, razsoc, cgc, insest, rua, bai, cid, uf, codpai,"
        " datemi, valbru, valdes, sitnfe) "
        "select g, g, case when g % 2 = 0 then 'P' else 'T' end, '55', '1', g % 2, g % $2::int,"
        " 'Parte ' || (g % $2::int), lpad((g % $2::int)::text, 14, '0'), '9012345601', 'Rua', 'Centro',"
        " 'Curitiba', 'PR', 1058,"
        " date '2017-01-01' + (g % 31), 100, 0, 0 from generate_series(1, $1::int) g",
        {NotasSped, ParticipantesSped});
    Conexao->ExecSQL(
        "insert into notfis (c, cod, proter, mod, ser, ent, codcli, razsoc, cgc, insest, rua, bai, cid, uf, codpai,"
        " datemi, datsai, valbru, valdes, sitnfe) "
        "select $1::int + g, g, 'T', '57', '1', 1, 5000 + g % 20, 'Transportadora ' || (g % 20),"
        " '66.777.888/0001-81', '9012345601', 'Rod.', 'Distrito', 'Curitiba', 'PR', 1058,"
        " date '2017-01-01' + (g % 31), date '2017-01-01' + (g % 31), 150, 0, 0 from generate_series(1, $2::int) g",
        {NotasSped, CtesSped});
    Conexao->ExecSQL(
        "insert into itenotfi (cod, cnotfis, codnotfis, codmer, mer, uni, ncm, cfo, qua, valven, codorimer) "
        "select g, 1 + (g - 1) / $1::int, 1 + (g - 1) / $1::int, 1 + (g * 7919) % 2000, 'Produto', 'UN',"
        " '7318.15.00', case when ((g - 1) / $1::int) % 2 = 1 then '5102' else '1102' end, 1 + g % 5, 2.5, 0"
        " from generate_series(1, $2::int) g",
        {ItensPorNotaSped, NotasSped * ItensPorNotaSped});
    Conexao->ExecSQL(
        "insert into itenotfi (cod, cnotfis, codnotfis, codmer, mer, uni, cfo, qua, valven, codorimer) "
        "select $1::int + g, $2::int + g, g, 1, 'Frete', 'SV', '1352', 1, 150, 0 from generate_series(1, $3::int) g",
        {NotasSped * ItensPorNotaSped, NotasSped, CtesSped});
    // ICMS on every item, IPI, PIS and COFINS on the goods.
    ExecutarSped("insert into impnf (coditenotfis, codimp, bascal, porbascal, ali, valimp, codsittri) "
                 "select cod, 1, qua * valven, '100', 18, qua * valven * 0.18, 0 from itenotfi");
    ExecutarSped("insert into impnf (coditenotfis, codimp, bascal, porbascal, ali, valimp, codsittri) "
                 "select cod, k, qua * valven, '100', 5, qua * valven * 0.05, 50 from itenotfi, "
                 "(values (2), (4), (5)) k(k) where cfo <> '1352'");
    ExecutarSped("insert into opepro (cod, opepro, tip) values (1, 'Montagem', 0)");
    ExecutarSped("insert into transfer (cod, dat, codetades) select g, date '2017-01-01' + (g % 31), 1 "
                 "from generate_series(1, 200) g");
    ExecutarSped("insert into itetra (codtra, codmer, qua, val) select 1 + g % 200, 1 + g % 2000, 3, 1 "
                 "from generate_series(1, 2000) g");
    ExecutarSped("analyze");
  }
};

ParametrosEfdIcmIpi ParametrosSped() {
  ParametrosEfdIcmIpi p;
  p.inicio = kInicioSped, p.fim = kFimSped, p.atividade = 0;
  p.empresa.razaoSocial = "Indústria Exemplo", p.empresa.cnpj = "12345678000195", p.empresa.uf = "PR";
  return p;
}

void ArquivoDoMes(benchmark::State& state) {
  MedidaBench medida;
  qsizetype linhas = 0;
  for (auto _ : state) {
    state.PauseTiming();
    MedirNoBench(state, medida, [&] {
      EstadoEfdIcmIpi e;
      ParadaEfdIcmIpi parada;
      if (!GerarTextoEfdIcmIpi(ParametrosSped(), e, parada)) state.SkipWithError(qPrintable(parada.texto));
      linhas = e.arquivo.TotalLinhas();
    });
    state.ResumeTiming();
  }
  state.counters["linhas"] = double(linhas);
  state.counters["comandos_enviados"] = double(medida.comandos) / state.iterations();
}

// Block K alone: its statements do not grow with the products.
void BlocoKDoMes(benchmark::State& state) {
  MedidaBench medida;
  qsizetype k200 = 0;
  for (auto _ : state) {
    state.PauseTiming();
    MedirNoBench(state, medida, [&] {
      EstadoEfdIcmIpi e;
      SelecaoEfdIcmIpi s(kInicioSped, kFimSped);
      BlocoKIcmIpi(e, ParametrosSped(), s);
      k200 = e.arquivo.LinhasRegistro(QStringLiteral("K200"));
    });
    state.ResumeTiming();
  }
  state.counters["K200"] = double(k200);
  state.counters["comandos_enviados"] = double(medida.comandos) / state.iterations();
}

BENCHMARK(ArquivoDoMes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BlocoKDoMes)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] { return std::shared_ptr<void>(std::make_shared<AmbienteSped>()); });
}
