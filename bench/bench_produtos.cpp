// Figures of the product register: its opening on 200,000 variants (10,000
// references of 20 sizes) to the first record shown, with the statements
// sent; and the post of a product of 20 sizes x 10 colours (200 variants)
// written in one transaction with its stock rows, price-table rows and cost
// history: time and statements sent, in all and per variant.  The schema is the shipped dictionary's finance and sales
// parts, checked as at start-up.  The server comes from BENCH_HOST /
// BENCH_PORT.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "bench/banco_bench.h"
#include "bench/esquema_bench.h"
#include "bench/rodar_bench.h"
#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/geral/dicionario.h"
#include "foundation/sessao/sessao.h"
#include "masterdata/products/gravacao_variantes.h"
#include "masterdata/products/cadmer.h"
#include "masterdata/products/registro.h"
#include "masterdata/prices/registro.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"

namespace {

constexpr int TamanhosProduto = 20, CoresProduto = 10, VariantesCadastro = 200000;

struct AmbienteProdutos : EsquemaBench {
  AmbienteProdutos() : EsquemaBench("bench_produtos", {"Fin", "Ven"}) {
    Conexao->ExecSQL("insert into categori (cod, cat, codest) values (1, 'Matriz', 1), (2, 'Filial', 2)");
    Conexao->ExecSQL("insert into tabpre (cod, tabpre, porluc, insnovmer) values (1, 'Varejo', 25, 1)");
    Conexao->ExecSQL(
        "insert into mercador (codbar, mer, codsecmer, valcus, ativo, codtam, gra, filtro)"
        " select 'R' || lpad((g / 20)::text, 6, '0'), 'PRODUTO ' || (g / 20), 1, 10 + g % 90, 1, 'T' || (g % 20), 1,"
        " case when g % 20 = 0 then 0 else 1 end from generate_series(0, $1::int - 1) g",
        {VariantesCadastro});
    Conexao->ExecSQL("analyze mercador");
    CodEstoqueAtual = 1;
    Pg.gCodUsuario = QStringLiteral("1");
    ControlarAcesso = false;
    RegistrarFormulariosProdutos();
    RegistrarFormulariosPrecos();
  }
};

ProdutoPostado ProdutoDaGrade(int numero) {
  ProdutoPostado p;
  const QString referencia = QStringLiteral("REF%1").arg(numero);
  p.referenciaGravada = referencia;
  p.campos.insert("codbar", referencia);
  p.campos.insert("mer", QStringLiteral("Produto %1").arg(numero));
  p.campos.insert("codsecmer", 1);
  p.campos.insert("valcus", "80");
  p.campos.insert("ativo", 1);
  for (int t = 1; t <= TamanhosProduto; ++t) {
    const QString tam = QStringLiteral("T%1").arg(t);
    p.tamanhos.push_back({tam, tam, 1, std::nullopt, std::nullopt});
  }
  for (int c = 1; c <= CoresProduto; ++c) {
    const QString cor = QStringLiteral("C%1").arg(c);
    p.cores.push_back({cor, cor});
  }
  return p;
}

// The product's own row, as the register's data set writes it.
int GravarLinhaPropriaBench(const ProdutoPostado& p, const LinhaPropria& l) {
  const ResultadoPg r = ExecutarMeu(
      "insert into mercador (codbar, mer, codsecmer, valcus, ativo, codtam, codpad, gra, filtro) "
      "values ($1, $2, 1, 80, 1, $3, $4, $5, 0) returning cod",
      {p.campos.value("codbar"), p.campos.value("mer"), l.CodTam, l.CodPad, l.Gra ? QVariant(*l.Gra) : QVariant()});
  return InteiroEm(r, 0, 0);
}

void PostarProdutoVinteTamanhosDezCores(benchmark::State& state) {
  long long comandos = 0;
  int numero = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const ProdutoPostado produto = ProdutoDaGrade(++numero);
    const long long antes = Conexao->ComandosEnviados();
    state.ResumeTiming();
    try {
      PostarProduto(produto, [&](const LinhaPropria& l) { return GravarLinhaPropriaBench(produto, l); }, false,
                    Decimal());
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
      state.SkipWithError("a postagem falhou");
      break;
    }
    comandos = Conexao->ComandosEnviados() - antes;
  }
  const int variantes = TamanhosProduto * CoresProduto;
  state.counters["variantes"] = variantes;
  state.counters["comandos_enviados"] = static_cast<double>(comandos);
  state.counters["comandos_por_variante"] = static_cast<double>(comandos) / variantes;
}

// From the menu's creation of the register to its first record on the
// screen.
void AbrirCadastroDuzentasMilVariantes(benchmark::State& state) {
  long long comandos = 0;
  for (auto _ : state) {
    const long long antes = Conexao->ComandosEnviados();
    std::unique_ptr<TForm> f(CriarFormulario(QStringLiteral("tcadMer")));
    if (!f) {
      state.SkipWithError("tcadMer não registrado");
      break;
    }
    f->setProperty("MerIns", QStringLiteral("M"));
    f->Show();
    QCoreApplication::processEvents();
    auto* cadastro = static_cast<tcadMer*>(f.get());
    benchmark::DoNotOptimize(cadastro->p->FieldByName(QStringLiteral("CodBar"))->AsString());
    state.PauseTiming();
    comandos = Conexao->ComandosEnviados() - antes;
    f.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
  state.counters["variantes"] = VariantesCadastro;
  state.counters["comandos_enviados"] = static_cast<double>(comandos);
}

BENCHMARK(AbrirCadastroDuzentasMilVariantes)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(PostarProdutoVinteTamanhosDezCores)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] {
    auto a = std::make_shared<AmbienteProdutos>();
    return std::shared_ptr<void>(a);
  });
}
