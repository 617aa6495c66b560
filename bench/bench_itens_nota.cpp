// Figures of a note's items: "&Inserir" confirmed 100 times, one product a
// confirmation (each its item row, ICMS row, fiscal stock and the note's
// totals in one transaction; goal: within 20 ms an item), with the
// statements sent per item; and "Aplicar Desconto em Valor" of 1,00 on a
// note of 500 items (every item's value and taxes again; goal: within 1 s).
// The schema is the shipped dictionary (finance, sales and invoice parts).
// The server comes from BENCH_HOST / BENCH_PORT.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <cstdio>
#include <memory>

#include "bench/esquema_bench.h"
#include "bench/rodar_bench.h"
#include "business/quadro.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/sessao/sessao.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/form/registro.h"
#include "sales/order/itementry/movinspro.h"
#include "sales/order/itementry/registro.h"

namespace {

constexpr int ItensPorConfirmacao = 100;
constexpr int ItensDesconto = 500;

// The person at the form: the product dialog confirmed with product n of
// the run, quantity 1 at 10,00, then left; the discount typed as 1,00.
class DialogosNota : public DialogosBench {
public:
  int restantes = 0;
  int produto = 0;
  int ExecutarModal(QWidget& janela) override {
    if (auto* d = qobject_cast<TmovInsPro*>(&janela)) {
      if (restantes == 0) return mrCancel;
      --restantes;
      d->sgQua->setColumnCount(1);
      d->sgQua->setItem(0, 0, new QTableWidgetItem(QString::number(++produto)));
      d->sgQua->setItem(2, 0, new QTableWidgetItem(QStringLiteral("1")));
      d->eVal->setText(QStringLiteral("10,00"));
      return mrOk;
    }
    if (auto* e = janela.findChild<QLineEdit*>(QStringLiteral("ePorRea"))) {
      e->setText(QStringLiteral("1,00"));
      return mrOk;
    }
    return mrCancel;
  }
};

struct AmbienteItensNota : EsquemaBench {
  DialogosNota dialogos;
  int ultimaNota = 0;

  AmbienteItensNota() : EsquemaBench("bench_itens_nota", {"Fin", "Ven", "NF"}) {
    QFile nfe(pasta.path() + "/ini/NFeBench.ini");
    nfe.open(QIODevice::WriteOnly);
    nfe.write("[Emitente]\r\nCnpj=11222333000181\r\nUf=SP\r\n");
    nfe.close();
    Pg.ArqNFe = "\\ini\\NFeBench.ini";
    TConexao& c = *Conexao;
    c.ExecSQL("insert into cfo (cfo, desnotfis, tipmovfis) values ('5102', 'Venda de mercadoria', 1)");
    c.ExecSQL("insert into imposto (cod, imp, ope) values (1, 'ICMS', 'D')");
    c.ExecSQL("insert into conimp (codcfo, codimp, codclafis, coduf, ali, porval) values ('5102', 1, 'A', 'SP', 18, 100)");
    c.ExecSQL("insert into mercador (cod, codbar, mer, uni, codclafis, codtriicm, estfis) "
              "select g, 'R' || g, 'Produto ' || g, 'UN', 'A', 0, 100000 from generate_series(1, 2000) g");
    c.ExecSQL("analyze");
    RegCli.Cadastro[EmpresaAtual].NotaFiscal = true;
    FaturamentoLocal = true;
    gModNotFis = "55";
    RegistrarFaturamentoFormularios();
    RegistrarFormulariosEntradaItens();
    InstalarDialogos(&dialogos);
  }
  ~AmbienteItensNota() { InstalarDialogos(nullptr); }

  // An own note of model 55 to São Paulo, with `itens` items of 10,00 and
  // no tax rows yet; its code c.
  int NovaNota(int itens) {
    const int c = ++ultimaNota;
    Conexao->ExecSQL("insert into notfis (c, cod, proter, mod, ser, cgcemi, clifor, razsoc, rua, cid, uf, cfop, natope, "
                     "datemi, imp, can, sitnfe, valbru, valliq, qua) values ($1, $1, 'P', '55', '001', "
                     "'11222333000181', 'C', 'Cliente', 'Rua', 'Campinas', 'SP', '5102', 'Venda', current_date, 0, 0, "
                     "0, $2::numeric, $2::numeric, $3::numeric)",
                     {c, QString::number(itens * 10), QString::number(itens)});
    Conexao->ExecSQL("insert into itenotfi (cnotfis, codnotfis, codmer, codbar, mer, uni, qua, valven, cfo, codclafis) "
                     "select $1, $1, g, 'R' || g, 'Produto ' || g, 'UN', 1, 10, '5102', 'A' "
                     "from generate_series(1, $2::int) g",
                     {c, itens});
    return c;
  }
};

AmbienteItensNota* Ambiente = nullptr;

QString TextoBench(const QString& sql, int c) {
  Consulta q;
  q.SetConnection(Conexao);
  q.SQL << sql;
  q.SetParam(QStringLiteral("c"), c);
  q.Open();
  return q.Fields().front()->AsString();
}

std::unique_ptr<tCadNotFisNew> AbrirNota(int c) {
  auto f = std::make_unique<tCadNotFisNew>();
  f->Show();
  f->p->Locate(QStringLiteral("c"), c);
  return f;
}

void CemItensUmaConfirmacaoCada(benchmark::State& state) {
  MedidaBench medida;
  for (auto _ : state) {
    state.PauseTiming();
    const int c = Ambiente->NovaNota(0);
    auto f = AbrirNota(c);
    Ambiente->dialogos.restantes = ItensPorConfirmacao;
    Ambiente->dialogos.produto = 0;
    MedirNoBench(state, medida, [&f] { f->SpeedButton2->click(); });
    const QString gravado = TextoBench(QStringLiteral("select count(*) || '/' || (select count(*) from impnf i join "
                                                      "itenotfi t on t.cod = i.coditenotfis where t.cnotfis = :c) || "
                                                      "'/' || (select valbru::numeric(12,2) from notfis where c = :c) "
                                                      "from itenotfi where cnotfis = :c"),
                                       c);
    f.reset();
    state.ResumeTiming();
    if (gravado != QStringLiteral("100/100/1000.00")) {
      std::fprintf(stderr, "itens/impostos/valor: %s (%s)\n", qPrintable(gravado), qPrintable(UltimaMensagemErro));
      state.SkipWithError("a entrada dos itens falhou");
      return;
    }
  }
  const double itens = static_cast<double>(state.iterations()) * ItensPorConfirmacao;
  state.counters["ms_por_item"] = medida.milissegundos / itens;
  state.counters["comandos_por_item"] = static_cast<double>(medida.comandos) / itens;
}

BENCHMARK(CemItensUmaConfirmacaoCada)->Unit(benchmark::kMillisecond)->Iterations(3);

void DescontoEmValorQuinhentosItens(benchmark::State& state) {
  MedidaBench medida;
  for (auto _ : state) {
    state.PauseTiming();
    const int c = Ambiente->NovaNota(ItensDesconto);
    auto f = AbrirNota(c);
    MedirNoBench(state, medida, [&f] { f->AplicarDescontoValor1->trigger(); });
    const QString gravado = TextoBench(
        QStringLiteral("select (valbru - coalesce(valdes, 0))::numeric(12,2) || '/' || (select count(*) from impnf i "
                       "join itenotfi t on t.cod = i.coditenotfis where t.cnotfis = :c) from notfis where c = :c"),
        c);
    f.reset();
    state.ResumeTiming();
    if (gravado != QStringLiteral("4999.00/500")) {
      std::fprintf(stderr, "valor/impostos: %s (%s)\n", qPrintable(gravado), qPrintable(UltimaMensagemErro));
      state.SkipWithError("o desconto falhou");
      return;
    }
  }
  state.counters["itens"] = ItensDesconto;
  state.counters["comandos"] = static_cast<double>(medida.comandos) / static_cast<double>(state.iterations());
}

BENCHMARK(DescontoEmValorQuinhentosItens)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] {
    auto a = std::make_shared<AmbienteItensNota>();
    Ambiente = a.get();
    return std::shared_ptr<void>(a);
  });
}
