// The custom slip layout: a receipt stub with the company's header, then
// the compensation part; two slips to a page.
#include "finance/collection/desenho_boleto.h"
#include "finance/collection/ficha_compensacao.h"
#include "finance/collection/layouts_boleto.h"

namespace {

bool Sicredi748Personalizado(const BoletoImpresso& b) { return b.Titulo.CodigoBanco() == QLatin1String("748"); }

}  // namespace

void TrepBoletoPersonalizado::DesenharBanda(DesenhoBoleto& d, BoletoImpresso& b, const CamposImpressos& c) {
  const TgbCedente& cedente = b.Titulo.Cedente;
  const bool sicredi = Sicredi748Personalizado(b);
  const QString codigo = sicredi ? QStringLiteral("748-X") : c.CodigoBanco;
  const QString legendaSacado = sicredi ? QStringLiteral("Pagador") : QStringLiteral("Sacado");

  d.ImagemArquivo(0, 0, 30, 9, QStringLiteral("\\LogoBoleto.bmp"));
  DesenharCabecalhoBanco(d, 32, 0, 9, c, codigo);
  d.Texto(94, 0, 96, 3.5, c.Cedente, 9, true, Qt::AlignCenter);
  d.Texto(94, 3.3, 96, 3, QStringLiteral("CNPJ: ") + cedente.NumeroCPFCGC, 7, false, Qt::AlignCenter);
  d.Texto(94, 6, 96, 3, cedente.Endereco.Rua + ", " + cedente.Endereco.Numero + "   " + b.telefone, 7, false,
          Qt::AlignCenter);
  d.Linha(0, 9.5, 190, 9.5, 0.5);
  d.Campo(0, 9.5, 120, 8.5, legendaSacado, c.Sacado + "    " + c.SacadoInscricao, Qt::AlignLeft, false, false);
  d.Campo(120, 9.5, 30, 8.5, QStringLiteral("Lote"), b.Lote);
  d.Campo(150, 9.5, 40, 8.5, QStringLiteral("Parcela"), b.SeuNumero);
  d.Campo(0, 18, 50, 8.5, QStringLiteral("Vencimento"), c.Vencimento, Qt::AlignLeft, true, false);
  d.Campo(50, 18, 50, 8.5, QStringLiteral("Valor"), QStringLiteral("R$ ") + c.Valor, Qt::AlignLeft, true);
  d.Campo(100, 18, 90, 8.5, QStringLiteral("Nosso Número"), c.NossoNumero);
  d.Picote(0, 190, 29);

  OpcoesFicha o;
  o.codigoBanco = codigo;
  o.cedente = c.Cedente + QStringLiteral("             CNPJ: ") + cedente.NumeroCPFCGC;
  if (sicredi) {
    o.legendaCedente = QStringLiteral("Beneficiário");
    o.legendaSacado = legendaSacado;
  }
  DesenharFichaCompensacao(d, 0, 31, c, o);
}
