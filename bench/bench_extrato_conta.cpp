// Figures of the account statement: one account over a year with 20,000
// entries (a tenth of them payments and receipts with their instalments)
// and 5,000 issued cheques, printed as direct text to a file, the preview
// off (goal: under 2 s; the statements sent the same for a month as for a
// year).  The server comes from BENCH_HOST / BENCH_PORT.
#include <benchmark/benchmark.h>

#include <QFile>
#include <memory>

#include "bench/banco_bench.h"
#include "bench/esquema_bench.h"
#include "bench/rodar_bench.h"
#include "finance/treasury/extrato_conta.h"
#include "foundation/db/conexao.h"
#include "foundation/sessao/sessao.h"
#include "reports/engine/rsof1.h"

namespace {

struct AmbienteExtrato : EsquemaBench {
  AmbienteExtrato() : EsquemaBench("bench_extrato_conta", {"Fin"}) {
    QFile layout(pasta.path() + "/ini/RelCc.ini");
    if (layout.open(QIODevice::WriteOnly))
      layout.write("[Configuracoes]\r\nArquivo=1\r\nSaida=\\saida_extrato\r\nEjetar=1\r\n");
    layout.close();
    Conexao->ExecSQL("insert into cc (cod, cc, sal, salblo, salexp, ativo) values (1, '1234-5', 0, 0, 0, 1)");
    Conexao->ExecSQL("insert into tipcc (cod, tipcc, debcre) select g, 'Tipo ' || g, case when g % 2 = 0 then 'D' "
                     "else 'C' end from generate_series(1, 21) g");
    Conexao->ExecSQL("insert into forneced (cod, fan) select g, 'Fornecedor ' || g from generate_series(1, 100) g");
    Conexao->ExecSQL("insert into cliente (cod, fan) select g, 'Cliente ' || g from generate_series(1, 100) g");
    Conexao->ExecSQL("insert into lancc (cod, codcc, datlan, codtipcc, vlr, tem, doc) "
                     "select g, 1, date '2025-01-01' + (g % 365), case when g % 10 = 0 then 2 when g % 10 = 5 then 3 "
                     "when g % 7 = 0 then 12 when g % 2 = 0 then 20 else 21 end, "
                     "case when g % 10 = 0 or g % 7 = 0 or (g % 2 = 0 and g % 10 <> 5) then -(g % 500 + 1) "
                     "else g % 500 + 1 end, 1, 'doc ' || g from generate_series(1, 20000) g");
    Conexao->ExecSQL("insert into pagar (cod, codfor, doc) select g, g % 100 + 1, 'P' || g from generate_series(1, 2000) g");
    Conexao->ExecSQL("insert into parpag (codpag, numpar, vlrpag, vlrdif, pag, codlancc) select g / 10, '1', g % 500 + 1, "
                     "0, 1, g from generate_series(10, 20000, 10) g");
    Conexao->ExecSQL("insert into receber (cod, codcli, doc) select g, g % 100 + 1, 'R' || g from generate_series(1, 2000) g");
    Conexao->ExecSQL("insert into parrec (codrec, numpar, vlrpag, vlrdif, pag, codlancc) select g / 10 + 1, '1', "
                     "g % 500 + 1, 0, 1, g from generate_series(5, 20000, 10) g");
    Conexao->ExecSQL("insert into chemi (codcc, ch, nom, vlr, con, datpre, datcon) select 1, lpad(g::text, 6, '0'), "
                     "'Nominal ' || g, g % 300 + 1, g % 2, date '2025-01-01' + (g % 365), "
                     "case when g % 2 = 1 then date '2025-01-01' + (g % 365) end from generate_series(1, 5000) g");
    Conexao->ExecSQL("analyze");
    Pg.gCodUsuario = "1";
  }
};

AmbienteExtrato* ambienteExtrato = nullptr;

void ExtratoConta(benchmark::State& state) {
  const int dias = static_cast<int>(state.range(0));
  OpcoesExtrato o;
  o.inicio = QDate(2025, 1, 1);
  o.fim = o.inicio.addDays(dias - 1);
  o.saldoDiario = true;
  o.previsao = true;
  o.naoConciliados = true;
  long long comandos = 0;
  for (auto _ : state) {
    tRelSof1 rel;
    RelSof1 = &rel;
    rel.Arquivo = PastaSistema + "\\ini\\RelCc.ini";
    rel.Carregar();
    const long long antes = Conexao->ComandosEnviados();
    rel.IniciaImpressaoDireta(8, 0);
    rel.ImprimeCabecalho(false, {}, {QString()}, {QString()});
    rel.texto.LinhaAtualTexto = 1;
    rel.texto.PaginaTexto = 1;
    ImprimirExtratoConta(rel, 1, o, [] {}, [] {});
    rel.finalizar(true);
    comandos = Conexao->ComandosEnviados() - antes;
    RelSof1 = nullptr;
  }
  state.counters["comandos_enviados"] = static_cast<double>(comandos);
}

BENCHMARK(ExtratoConta)->Arg(31)->Arg(365)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] {
    auto a = std::make_shared<AmbienteExtrato>();
    ambienteExtrato = a.get();
    return std::shared_ptr<void>(a);
  });
}
