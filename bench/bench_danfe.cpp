// Figures of the DANFE reports: an NF-e of 500 items written as a PDF
// (target: at most 1 s) and the 80 mm DANFCE of 30 items (target: at most
// 50 ms), both from the reference documents of the tests.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "bench/rodar_bench.h"
#include "invoicing/printing/danfce.h"
#include "invoicing/printing/danfe_nfe.h"
#include "nfe/model/nfe_documento.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/notas_fiscais.h"

namespace {
struct DadosDanfe {
  QTemporaryDir pasta;
  TVAZaNFe componente;
};
std::shared_ptr<DadosDanfe> dadosDanfe;

TNFe DocumentoComItens(const char* arquivo, int itens) {
  dadosDanfe->componente.NotasFiscais().Clear();
  dadosDanfe->componente.NotasFiscais().LoadFromFile(QStringLiteral(SISTEMA_FONTES "/invoicing/tests/dados/") +
                                                     QLatin1String(arquivo));
  TNFe nfe = dadosDanfe->componente.NotasFiscais().Items(0).NFe();
  const TDetCollectionItem modelo = nfe.Det.Items(0);
  nfe.Det.Clear();
  for (int i = 1; i <= itens; ++i) {
    TDetCollectionItem& d = nfe.Det.Add();
    d = modelo;
    d.Prod.nItem = i;
    d.Prod.cProd = QStringLiteral("P%1").arg(i);
  }
  return nfe;
}

void BM_DanfeNFe500Itens(benchmark::State& state) {
  TNFe nfe = DocumentoComItens("nfeproc_regime_normal.xml", 500);
  DanfeNFe danfe;
  danfe.PathPDF = dadosDanfe->pasta.path();
  for (auto _ : state) danfe.ImprimirDANFEPDF(&nfe);
}
BENCHMARK(BM_DanfeNFe500Itens)->Unit(benchmark::kMillisecond);

void BM_Danfce80mm30Itens(benchmark::State& state) {
  TNFe nfe = DocumentoComItens("nfceproc_troco.xml", 30);
  DanfceRelatorio danfce(80);
  danfce.PathPDF = dadosDanfe->pasta.path();
  for (auto _ : state) danfce.ImprimirDANFEPDF(&nfe);
}
BENCHMARK(BM_Danfce80mm30Itens)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] {
    dadosDanfe = std::make_shared<DadosDanfe>();
    return std::static_pointer_cast<void>(dadosDanfe);
  });
}
