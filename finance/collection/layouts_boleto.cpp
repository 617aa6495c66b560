// The banded pages shared by the slip layouts.
#include "finance/collection/layouts_boleto.h"

#include <QPainter>
#include <cmath>

#include "finance/collection/desenho_boleto.h"
#include "foundation/relogio.h"
#include "reports/engine/saidas.h"

namespace {
constexpr double kAlturaA4Mm = 297;
constexpr double kMargemEsquerdaLayout = 10;
}  // namespace

TrepBoleto::~TrepBoleto() = default;

int TrepBoleto::BandasPorPagina() const {
  if (AlturaBanda <= 0) return 1;
  return std::max(1, int(std::floor((kAlturaA4Mm - MargemTopo + 0.001) / AlturaBanda)));
}

void TrepBoleto::Gerar(std::vector<BoletoImpresso>& boletos, SaidaGrafica& saida) {
  const QDate hoje = DataProcessamento.isValid() ? DataProcessamento : Relogio::Hoje();
  const int porPagina = BandasPorPagina();
  for (size_t i = 0; i < boletos.size(); ++i) {
    const int naPagina = int(i % porPagina);
    if (i > 0 && naPagina == 0) saida.NovaPagina();
    const CamposImpressos campos = PrepararCamposImpressos(boletos[i], hoje);
    DesenhoBoleto d(saida.Pintor(), saida.ResolucaoX(), saida.ResolucaoY());
    d.DefinirOrigem(kMargemEsquerdaLayout, MargemTopo + naPagina * AlturaBanda);
    DesenharBanda(d, boletos[i], campos);
  }
}

void TrepBoleto::Imprimir(std::vector<BoletoImpresso> boletos, const QString& impressora, const QString& arquivoPdf) {
  ImprimirPaginasBoleto(impressora, arquivoPdf, Titulo,
                        [&](SaidaGrafica& saida) { Gerar(boletos, saida); });
}
