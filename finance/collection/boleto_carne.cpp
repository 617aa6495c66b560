// The carnet slip layout: a narrow receipt stub on the left and the
// compensation part on its right; three slips to a page.
#include "finance/collection/desenho_boleto.h"
#include "finance/collection/ficha_compensacao.h"
#include "finance/collection/layouts_boleto.h"

namespace {
constexpr double kLarguraCanhotoCarne = 45;
constexpr double kLinhaCanhotoCarne = 7.5;
constexpr int kLoteEnderecoCarne = 22;
}  // namespace

void TrepBoletoCarne::DesenharBanda(DesenhoBoleto& d, BoletoImpresso& b, const CamposImpressos& c) {
  const TgbTitulo& t = b.Titulo;
  const double w = kLarguraCanhotoCarne, h = kLinhaCanhotoCarne, meio = w / 2;
  d.Texto(0, 0, w, 7, c.CodigoBanco, 11, true, Qt::AlignLeft | Qt::AlignVCenter);
  d.Linha(0, 7, w, 7, 0.5);
  double y = 7;
  d.Campo(0, y, w, h, QStringLiteral("Beneficiário"), c.Cedente, Qt::AlignLeft, false, false);
  y += h;
  d.Campo(0, y, meio, h, QStringLiteral("Nº do Documento"), c.NumeroDocumento, Qt::AlignLeft, false, false);
  d.Campo(meio, y, meio, h, QStringLiteral("Vencimento"), c.Vencimento, Qt::AlignLeft, true);
  y += h;
  d.Campo(0, y, w, h, QStringLiteral("Agência/Código Cedente"), c.AgenciaCodigoCedente, Qt::AlignLeft, false, false);
  y += h;
  d.Campo(0, y, w, h, QStringLiteral("Nosso Número"), c.NossoNumero, Qt::AlignLeft, false, false);
  y += h;
  d.Campo(0, y, w, h, QStringLiteral("(=) Valor do Documento"), QStringLiteral("R$ ") + c.Valor, Qt::AlignLeft, true,
          false);
  y += h;
  d.Campo(0, y, w, h, QStringLiteral("Sacado"), c.Sacado, Qt::AlignLeft, false, false);
  y += h;
  d.Campo(0, y, w, h, QString(), c.SacadoInscricao, Qt::AlignLeft, false, false);
  y += h;
  const QString lote = b.Lote.isEmpty() ? c.EnderecoSacado.left(kLoteEnderecoCarne) : b.Lote;
  d.Campo(0, y, w, h, QStringLiteral("Lote"), lote, Qt::AlignLeft, false, false);
  for (double yi = 0; yi < AlturaBanda - 2; yi += 3) d.Linha(w + 1.5, yi, w + 1.5, yi + 1.5, 0.1);

  OpcoesFicha o;
  o.largura = 190 - w - 3;
  o.escala = 0.8;
  if (!b.ContaCorrespondente.isEmpty()) {
    o.cedente = QStringLiteral("VIDE CAMPO SACADOR/AVALISTA ABAIXO");
    o.avalista = t.Cedente.Nome.toUpper() + "  " + t.Cedente.NumeroCPFCGC;
  } else {
    o.cedente = c.Cedente + QStringLiteral("    CNPJ: ") + t.Cedente.NumeroCPFCGC;
    o.avalista = t.Sacado.Avalista.toUpper() + "  " + t.Sacado.CgcAvalista;
  }
  o.carteiraNoUsoDoBanco = t.CodigoBanco() == QLatin1String("033");
  DesenharFichaCompensacao(d, w + 3, 0, c, o);
}
