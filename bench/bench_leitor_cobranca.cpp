// The NF-e reader on documents of 250 to 4,000 billing groups (well formed,
// and every group without its end tag but the last): the time per document
// grows with the number of groups, not with its square.  Figures only.
#include <benchmark/benchmark.h>

#include <QString>

#include "nfe/model/nfe_documento.h"

namespace {

QString DocumentoComDuplicatas(int quantidade, bool semFim) {
  QString texto = QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe versao=\"4.00\" "
                                 "Id=\"NFe35190511222333000181550010000001231123456794\"><ide><cUF>35</cUF>"
                                 "<cNF>12345679</cNF><mod>55</mod><nNF>123</nNF>"
                                 "<dhEmi>2019-05-10T14:30:00-03:00</dhEmi><tpNF>1</tpNF></ide><cobr>");
  for (int k = 1; k <= quantidade; ++k)
    texto += QStringLiteral("<dup><nDup>%1</nDup><dVenc>2019-06-10</dVenc><vDup>10.00</vDup>%2")
                 .arg(k)
                 .arg(semFim && k < quantidade ? QString() : QStringLiteral("</dup>"));
  return texto + QStringLiteral("</cobr></infNFe></NFe>");
}

void LerDuplicatas(benchmark::State& estado, bool semFim) {
  const QString texto = DocumentoComDuplicatas(static_cast<int>(estado.range(0)), semFim);
  for (auto _ : estado) {
    TNFe nfe;
    nfe.SetXMLString(texto);
    benchmark::DoNotOptimize(nfe.Cobr.Dup.Count());
  }
  estado.SetComplexityN(estado.range(0));
}

void BM_DuplicatasBemFormadas(benchmark::State& estado) { LerDuplicatas(estado, false); }
void BM_DuplicatasSemFim(benchmark::State& estado) { LerDuplicatas(estado, true); }

}  // namespace

BENCHMARK(BM_DuplicatasBemFormadas)->RangeMultiplier(2)->Range(250, 4000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DuplicatasSemFim)->RangeMultiplier(2)->Range(250, 4000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
