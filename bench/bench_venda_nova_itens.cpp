// Figures of the newer sales form's item entry: "&Inserir" on a sale with a
// 30/60 plan, the item dialog confirmed 100 times (one product each: stock,
// item, ICMS/PIS/COFINS rows, totals, the grid rebuilt), then the plan made
// again from its terms by the receivables' payment-conditions dialog, run
// unseen.  Reported: milliseconds per turn (the run over 100; goal under
// 10), statements per turn and the units written per turn (1: every turn
// wrote its item).  The schema is the shipped dictionary (sales and finance
// parts).  The server comes from BENCH_HOST / BENCH_PORT.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "bench/banco_bench.h"
#include "bench/rodar_bench.h"
#include "business/quadro.h"
#include "finance/receivables/movconpag.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/dicionario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/editbarr.h"
#include "foundation/ui/registro.h"
#include "sales/order/cadpedsainew.h"
#include "sales/order/itementry/movinspro.h"
#include "sales/order/itementry/registro.h"
#include "sales/order/registro.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"

namespace {

constexpr int TurnosPorVenda = 100;

// The item dialog played by the seller: product n of the turn, quantity 1,
// confirmed; after the last turn it is cancelled.  The code is typed at a
// person's pace on the program's clock: the code edit takes an entry whose
// keys and Enter fall within one millisecond for a barcode reader, which
// looks the product up and confirms it at once, before the quantity and
// the value are typed.
class DialogosTurnos : public DialogosBench {
public:
  static constexpr int MilissegundosPorTecla = 150;
  int restantes = 0;
  int produto = 0;
  QDateTime agora = QDateTime::currentDateTime();
  int ExecutarModal(QWidget& janela) override {
    auto* d = qobject_cast<TmovInsPro*>(&janela);
    if (!d || restantes == 0) return mrCancel;
    --restantes;
    d->eCodMer->setFocus();
    d->eCodMer->Latencia = 0;   // typed by the seller, over the last code
    d->eCodMer->selectAll();
    for (const QChar c : QStringLiteral("R") + QString::number(++produto)) {
      agora = agora.addMSecs(MilissegundosPorTecla);
      QTest::keyClick(d->eCodMer, c.toLatin1());
    }
    agora = agora.addMSecs(MilissegundosPorTecla);
    QTest::keyClick(d->eCodMer, Qt::Key_Return);
    QCoreApplication::processEvents();
    // The quantity goes into the product's size grid, as a person types it.
    if (d->sgQua->columnCount() == 0 || !d->sgQua->item(2, 0)) return mrCancel;
    d->sgQua->item(2, 0)->setText(QStringLiteral("1"));
    d->eVal->setText(QStringLiteral("10,00"));
    d->bAdi->click();
    return d->ModalResult();
  }
};

struct AmbienteTurnos {
  QTemporaryDir pasta;
  std::unique_ptr<BancoBench> banco;
  DialogosTurnos dialogos;

  AmbienteTurnos() {
    PastaSistema = pasta.path();
    QDir().mkpath(pasta.path() + "/ini");
    for (const char* parte : {"tabFin.ini", "tabVen.ini"})
      if (!QFile::copy(QString(SISTEMA_FONTES) + "/resources/ini/" + parte, pasta.path() + "/ini/" + parte))
        throw std::runtime_error(std::string("não foi possível copiar ") + parte);
    banco = std::make_unique<BancoBench>("bench_venda_nova_itens");
    Conexao = &banco->Conexao();
    IncorporarArquivosIni("Fin,Ven");
    ConferirTabelas("", false, nullptr, nullptr, "");
    Povoar();
    Pg.gCodUsuario = QStringLiteral("1");
    Pg.gCodVendedor = QStringLiteral("1");
    CodigoImpostoICMS = 1, CodigoImpostoPIS = 4, CodigoImpostoCOFINS = 5;
    CalcularImpostosItens = true;
    CodEstoqueAtual = 1;
    auto& empresa = RegCli.Cadastro[EmpresaAtual];
    empresa.Vendas = empresa.NotaFiscal = empresa.Financeiro = true;
    SemearCatalogoPermissoes(LinhasPermissao());
    // The seller of the measure: the plan panel shown, no side windows and
    // no questions between turns.
    for (const char* chave : {"CadPedSai.VisConPag", "CadPedSai.VenEstNeg", "CadPedSai.Alt", "CadPedSai.VisVenOutVen"})
      Mudar(chave, 1);
    for (const char* chave : {"CadPedSai.SolNumTab", "CadPedSai.InsAceAut", "CadPedSai.VisUltVen", "CadPedSai.AviLimCre",
                              "CadPedSai.AviMerRep"})
      Mudar(chave, 0);
    ControlarAcesso = true;
    RegistrarFormulariosEntradaItens();
    RegistrarFormulariosVenda();
    RegistrarFormulario<TmovConPag>();
    InstalarDialogos(&dialogos);
    Relogio::DefinirAgora([this] { return dialogos.agora; });
  }
  ~AmbienteTurnos() {
    Relogio::DefinirAgora({});
    InstalarDialogos(nullptr);
    Conexao = nullptr;
    banco.reset();
  }
  void Mudar(const char* chave, int valor) {
    banco->Conexao().ExecSQL("update cadastro set valdef = $2 where lower(cad) = lower($1)", {QString(chave), valor});
    LiberarConsultasPermissao();
  }
  void Povoar() {
    auto& c = banco->Conexao();
    c.ExecSQL("insert into cliente (cod, raz, fan, ativo, blo) values (1, 'Cliente', 'Cliente', 1, 0)");
    c.ExecSQL("insert into vendedor (cod, ven) values (1, 'Vendedor')");
    c.ExecSQL("insert into imposto (cod, imp, ope) values (1, 'ICMS', 'C'), (4, 'PIS', ''), (5, 'COFINS', '')");
    c.ExecSQL("insert into cfo (cfo, codcatcfo, desipi, despis, descof) values ('5102', 1, 0, 1, 1)");
    c.ExecSQL("insert into conimp (codcfo, codimp, codclafis, coduf, ali, porval, alides, pordif, poriva) values "
              "('5102', 1, '10', 'SP', 18, 100, 0, 0, 0), "
              "('5102', 4, '10', '99', 1.65, 100, 0, 0, 0), ('5102', 5, '10', '99', 7.6, 100, 0, 0, 0)");
    c.ExecSQL("insert into mercador (cod, codbar, mer, uni, codclafis, valven, valcus, ativo) "
              "select g, 'R' || g, 'Produto ' || g, 'UN', '10', 10, 6, 1 from generate_series(1, 2000) g");
    c.ExecSQL("insert into iteest (codest, codmer, estest, estatu) select 1, g, 1000, 1000 from generate_series(1, 2000) g");
    c.ExecSQL("analyze");
  }
  // A sale of the seller with its 30/60 plan, not yet with items.
  void NovaVenda(int cod) {
    auto& c = banco->Conexao();
    c.ExecSQL("insert into pedsai (cod, dat, codcli, codven, codcat, codcfo, valbru, valliq, bai, conrec, codcom, vencon) "
              "values ($1, current_date, 1, 1, 1, '5102', 0, 0, 0, 0, 0, 1)",
              {cod});
    c.ExecSQL("insert into parped (codped, tip, dat, val, codcat) values "
              "($1, 'V', current_date + 30, 0, 1), ($1, 'V', current_date + 60, 0, 1)",
              {cod});
  }
};

AmbienteTurnos* Ambiente = nullptr;

long long ContarBench(const QString& sql, int cod) {
  Consulta q;
  q.SetConnection(Conexao);
  q.SQL << sql;
  q.SetParam(QStringLiteral("cod"), cod);
  q.Open();
  return q.Fields().front()->AsInteger();
}

void CemTurnosEPlanoRefeito(benchmark::State& state) {
  int venda = 0;
  MedidaBench medida;
  long long gravados = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Ambiente->NovaVenda(++venda);
    auto f = std::make_unique<tcadPedSaiNew>();
    f->p->Locate("cod", venda);
    f->dspDataChange();
    Ambiente->dialogos.restantes = TurnosPorVenda;
    MedirNoBench(state, medida, [&f] { f->BitBtn1->click(); });
    const long long itens =
        ContarBench(QStringLiteral("select coalesce(sum(quaven), 0)::int from itepedsa where codped = :cod"), venda);
    const long long parcelas =
        ContarBench(QStringLiteral("select count(*) from parped where codped = :cod and tip = 'V' and val > 0"), venda);
    f.reset();
    state.ResumeTiming();
    if (itens == 0 || parcelas != 2) {
      std::fprintf(stderr, "itens %lld, parcelas %lld: %s\n", itens, parcelas, qPrintable(UltimaMensagemErro));
      state.SkipWithError("a entrada ou o plano falhou");
      return;
    }
    gravados += itens;
  }
  const double turnos = static_cast<double>(state.iterations()) * TurnosPorVenda;
  state.counters["ms_por_turno"] = medida.milissegundos / turnos;
  state.counters["comandos_por_turno"] = static_cast<double>(medida.comandos) / turnos;
  // Units written over the turns played.
  state.counters["gravados_por_turno"] = static_cast<double>(gravados) / turnos;
}

BENCHMARK(CemTurnosEPlanoRefeito)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] {
    auto a = std::make_shared<AmbienteTurnos>();
    Ambiente = a.get();
    return std::shared_ptr<void>(a);
  });
}
