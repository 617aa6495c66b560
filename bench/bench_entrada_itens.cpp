// Figures of the item entry dialog on 200,000 variants: from the first key
// to the confirmed dialog, for a reader scan of an EAN, a reader scan of an
// extra barcode, and a reference of 30 variants (5 colours x 6 sizes)
// typed with one quantity in the grid; statements sent beside each (the
// look-ups are keyed queries: opening the dialog reads no table whole).
// The server comes from BENCH_HOST / BENCH_PORT.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <stdexcept>

#include "bench/banco_bench.h"
#include "bench/rodar_bench.h"
#include "foundation/db/conexao.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/dicionario.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/editbarr.h"
#include "sales/order/itementry/movinspro.h"
#include "sales/order/itementry/registro.h"

namespace {

constexpr int VariantesEntrada = 200000;

// The dialog's modal run plays the person (or the reader) of the measure.
class DialogosEntrada : public DialogosBench {
public:
  std::function<int(TmovInsPro&)> acao;
  int ExecutarModal(QWidget& janela) override {
    if (auto* d = qobject_cast<TmovInsPro*>(&janela); d && acao) return acao(*d);
    return mrCancel;
  }
};

struct AmbienteEntrada {
  QTemporaryDir pasta;
  std::unique_ptr<BancoBench> banco;
  DialogosEntrada dialogos;

  AmbienteEntrada() {
    PastaSistema = pasta.path();
    QDir().mkpath(pasta.path() + "/ini");
    for (const char* parte : {"tabFin.ini", "tabVen.ini"})
      if (!QFile::copy(QString(SISTEMA_FONTES) + "/resources/ini/" + parte, pasta.path() + "/ini/" + parte))
        throw std::runtime_error(std::string("não foi possível copiar ") + parte);
    banco = std::make_unique<BancoBench>("bench_entrada_itens");
    Conexao = &banco->Conexao();
    IncorporarArquivosIni("Fin,Ven");
    ConferirTabelas("", false, nullptr, nullptr, "");
    Povoar();
    Pg.gCodUsuario = QStringLiteral("1");
    ControlarAcesso = false;
    auto& empresa = RegCli.Cadastro[EmpresaAtual];
    empresa.CadMer_Padrao = empresa.CadMer_Tamanho = true;
    RegistrarFormulariosEntradaItens();
    InstalarDialogos(&dialogos);
  }
  ~AmbienteEntrada() {
    InstalarDialogos(nullptr);
    Conexao = nullptr;
    banco.reset();
  }
  // 6,667 references of 30 variants (5 colours x 6 sizes), each with an
  // EAN; every tenth variant with an extra barcode.
  void Povoar() {
    auto& c = banco->Conexao();
    c.ExecSQL("insert into tamanho (tam, ord) select 'T' || g, g from generate_series(1, 6) g");
    c.ExecSQL("insert into padmer (cod, padmer) select 'C' || g, 'Cor ' || g from generate_series(1, 5) g");
    c.ExecSQL(
        "insert into mercador (cod, codbar, mer, uni, codpad, codtam, valven, valcus, codean, ativo, filtro)"
        " select g, 'R' || lpad((g / 30)::text, 6, '0'), 'PRODUTO ' || (g / 30), 'UN', 'C' || (g % 5 + 1),"
        " 'T' || ((g / 5) % 6 + 1), 10, 6, '2' || lpad(g::text, 12, '0'), 1, case when g % 30 = 0 then 0 else 1 end"
        " from generate_series(1, $1::int) g",
        {VariantesEntrada});
    c.ExecSQL("insert into mercodbar (codmer, codbar) select g, 'X' || g from generate_series(1, $1::int, 10) g",
              {VariantesEntrada});
    c.ExecSQL("analyze");
  }
};

AmbienteEntrada* Ambiente = nullptr;

// One item through the dialog: the action runs inside its modal show.
void MedirEntrada(benchmark::State& state, const std::function<int(TmovInsPro&)>& acao) {
  QPointer<TmovInsPro> d;
  CriarFormulario(d);
  if (!d) {
    state.SkipWithError("TmovInsPro não registrado");
    return;
  }
  d->TipMov = QStringLiteral("CadPedSai");
  d->eCodMer->Latencia = 140;
  Ambiente->dialogos.acao = acao;
  long long comandos = 0;
  int confirmados = 0;
  for (auto _ : state) {
    const long long antes = Conexao->ComandosEnviados();
    d->eQua->setText(QStringLiteral("1"));
    confirmados += d->ShowModal() == mrOk;
    comandos = Conexao->ComandosEnviados() - antes;
  }
  Ambiente->dialogos.acao = nullptr;
  state.counters["confirmados"] = confirmados;
  state.counters["comandos_por_item"] = static_cast<double>(comandos);
  delete d;
}

void Digitar(QLineEdit* e, const QString& texto) {
  e->setFocus();
  e->selectAll();
  QTest::keyClicks(e, texto);
  QTest::keyClick(e, Qt::Key_Return);
}

void LeitorEan(benchmark::State& state) {
  int n = 0;
  MedirEntrada(state, [&n](TmovInsPro& d) {
    Digitar(d.eCodMer, QStringLiteral("2") + QString::number((n++ * 7919) % VariantesEntrada + 1).rightJustified(12, u'0'));
    return d.ModalResult();
  });
}

void LeitorCodigoBarrasExtra(benchmark::State& state) {
  int n = 0;
  MedirEntrada(state, [&n](TmovInsPro& d) {
    Digitar(d.eCodMer, QStringLiteral("X") + QString::number((n++ * 7919 % (VariantesEntrada / 10)) * 10 + 1));
    return d.ModalResult();
  });
}

void ReferenciaTrintaVariantes(benchmark::State& state) {
  int n = 0;
  MedirEntrada(state, [&n](TmovInsPro& d) {
    d.eCodMer->Latencia = 0;   // typed by a person
    Digitar(d.eCodMer, QStringLiteral("R") + QString::number(n++ * 37 % (VariantesEntrada / 30)).rightJustified(6, u'0'));
    Digitar(d.eCodPad, QStringLiteral("C2"));
    if (d.sgQua->columnCount() > 0 && d.sgQua->item(2, 0)) d.sgQua->item(2, 0)->setText(QStringLiteral("1"));
    d.bAdi->click();
    d.eCodMer->Latencia = 140;
    return d.ModalResult();
  });
}

}  // namespace

BENCHMARK(LeitorEan)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(LeitorCodigoBarrasExtra)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(ReferenciaTrintaVariantes)->Unit(benchmark::kMillisecond)->Iterations(30);

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] {
    auto a = std::make_shared<AmbienteEntrada>();
    Ambiente = a.get();
    return std::shared_ptr<void>(a);
  });
}
