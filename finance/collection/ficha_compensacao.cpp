// The compensation part of a slip.
#include "finance/collection/ficha_compensacao.h"

#include "finance/collection/boleto/campos_impressos.h"
#include "finance/collection/boleto/codigo_barra.h"
#include "finance/collection/desenho_boleto.h"
#include "finance/collection/imagem_codigo_barra.h"

namespace {
constexpr double kCabecalhoFicha = 9;
constexpr double kLinhaFicha = 8.5;
constexpr double kInstrucoesFicha = 30;
constexpr double kSacadoFicha = 17;
constexpr double kBarrasFicha = 13;
constexpr double kLarguraBarrasFicha = 103;

// The five boxes of a row of the left part, by their shares of its width.
void LinhaDeCamposFicha(DesenhoBoleto& d, double x, double y, double largura, double altura, const double (&partes)[5],
                        const QString (&legendas)[5], const QString (&valores)[5]) {
  double xi = x;
  for (int i = 0; i < 5; ++i) {
    const double w = largura * partes[i];
    d.Campo(xi, y, w, altura, legendas[i], valores[i], Qt::AlignLeft, false, i > 0);
    xi += w;
  }
}
}  // namespace

double AlturaFichaCompensacao(const OpcoesFicha& o) {
  return (kCabecalhoFicha + 4 * kLinhaFicha + kInstrucoesFicha + kSacadoFicha) * o.escala + 2.8 +
         (o.codigoBarras ? kBarrasFicha : 0);
}

double DesenharCabecalhoBanco(DesenhoBoleto& d, double x, double y, double altura, const CamposImpressos& c,
                              const QString& codigoBanco, double larguraParte) {
  const double nome = larguraParte < 170 ? 28 : 40, fim = x + nome + 20;
  const QString logo = QStringLiteral("\\LogoBanco") + c.CodigoBanco.left(3) + QStringLiteral(".bmp");
  if (!d.ImagemArquivo(x, y + 0.5, nome - 2, altura - 1, logo)) d.Texto(x, y, nome, altura, c.NomeBanco, 10, true);
  d.Linha(x + nome, y + 1, x + nome, y + altura, 0.5);
  d.Texto(x + nome, y, 20, altura, codigoBanco.isEmpty() ? c.CodigoBanco : codigoBanco, 13, true, Qt::AlignCenter);
  d.Linha(fim, y + 1, fim, y + altura, 0.5);
  return fim;
}

double DesenharFichaCompensacao(DesenhoBoleto& d, double x, double y, const CamposImpressos& c,
                                const OpcoesFicha& o) {
  const double w = o.largura, direita = w * 0.26, esquerda = w - direita, xd = x + esquerda;
  const double hCabecalho = kCabecalhoFicha * o.escala, hLinha = kLinhaFicha * o.escala,
               hInstrucoes = kInstrucoesFicha * o.escala, hSacado = kSacadoFicha * o.escala;
  const double depois = DesenharCabecalhoBanco(d, x, y, hCabecalho, c, o.codigoBanco, w);
  // A narrow part takes the line in smaller type, so that it stays whole.
  const double espaco = x + w - depois - 1;
  if (o.linhaDigitavel)
    d.Texto(depois + 1, y, espaco, hCabecalho, c.LinhaDigitavel, espaco < 120 ? 7 : 10, true,
            Qt::AlignRight | Qt::AlignVCenter);
  d.Linha(x, y + hCabecalho, x + w, y + hCabecalho, 0.5);
  double yi = y + hCabecalho;

  d.Campo(x, yi, esquerda, hLinha, QStringLiteral("Local de Pagamento"),
          o.localPagamento.isEmpty() ? c.LocalPagamento : o.localPagamento, Qt::AlignLeft, false,
          false);
  d.Campo(xd, yi, direita, hLinha, QStringLiteral("Vencimento"), c.Vencimento, Qt::AlignRight, true);
  yi += hLinha;
  d.Campo(x, yi, esquerda, hLinha, o.legendaCedente, o.cedente.isEmpty() ? c.Cedente : o.cedente, Qt::AlignLeft,
          false, false);
  d.Campo(xd, yi, direita, hLinha, QStringLiteral("Agência/Código Cedente"), c.AgenciaCodigoCedente,
          Qt::AlignRight);
  yi += hLinha;
  static const double partes[5] = {0.2, 0.22, 0.14, 0.1, 0.34};
  LinhaDeCamposFicha(d, x, yi, esquerda, hLinha, partes,
                     {QStringLiteral("Data do Documento"), QStringLiteral("Nº do Documento"),
                      QStringLiteral("Espécie Doc."), QStringLiteral("Aceite"), QStringLiteral("Data Processamento")},
                     {c.DataDocumento, c.NumeroDocumento, c.EspecieDocumento, c.Aceite, c.DataProcessamento});
  d.Campo(xd, yi, direita, hLinha, QStringLiteral("Nosso Número"), c.NossoNumero, Qt::AlignRight);
  yi += hLinha;
  if (o.carteiraNoUsoDoBanco) {
    // The wallet's caption and value start where the bank-use box would be.
    const double wk = esquerda * (partes[0] + partes[1]);
    d.Campo(x, yi, wk, hLinha, QStringLiteral("Carteira"), c.Carteira, Qt::AlignLeft, false, false);
    double xi = x + wk;
    const QString legendas[3] = {QStringLiteral("Espécie"), QStringLiteral("Quantidade"), QStringLiteral("Valor")};
    const QString valores[3] = {QStringLiteral("Real"), QString(), QString()};
    for (int i = 0; i < 3; ++i) {
      const double wi = esquerda * partes[i + 2];
      d.Campo(xi, yi, wi, hLinha, legendas[i], valores[i]);
      xi += wi;
    }
  } else {
    LinhaDeCamposFicha(d, x, yi, esquerda, hLinha, partes,
                       {QStringLiteral("Uso do Banco"), QStringLiteral("Carteira"), QStringLiteral("Espécie"),
                        QStringLiteral("Quantidade"), QStringLiteral("Valor")},
                       {QString(), c.Carteira, c.Moeda, QString(), QString()});
  }
  d.Campo(xd, yi, direita, hLinha, QStringLiteral("(=) Valor do Documento"), c.Valor, Qt::AlignRight, true);
  yi += hLinha;

  d.Texto(x + 0.8, yi + 0.3, esquerda - 1.6, 2.6, QStringLiteral("Instruções (Texto de responsabilidade do cedente)"),
          6, false, Qt::AlignLeft | Qt::AlignTop);
  for (int i = 0; i < c.Instrucoes.size() && i < 7; ++i)
    if (3.2 + (i + 1) * 3.4 <= hInstrucoes)
      d.Texto(x + 0.8, yi + 3.2 + i * 3.4, esquerda - 1.6, 3.4, c.Instrucoes.at(i), 8);
  d.Linha(x, yi + hInstrucoes, x + esquerda, yi + hInstrucoes);
  static const char* const ajustes[] = {"(-) Desconto/Abatimento", "(-) Outras Deduções", "(+) Mora/Multa",
                                        "(+) Outros Acréscimos", "(=) Valor Cobrado"};
  for (int i = 0; i < 5; ++i)
    d.Campo(xd, yi + i * hInstrucoes / 5, direita, hInstrucoes / 5, QString::fromUtf8(ajustes[i]), QString());
  yi += hInstrucoes;

  d.Texto(x + 0.8, yi + 0.3, 15, 2.6, o.legendaSacado, 6, false, Qt::AlignLeft | Qt::AlignTop);
  const double passo = hSacado / 5;
  d.Texto(x + 12, yi + 0.4, w - 13, passo, c.Sacado + "    " + c.SacadoInscricao, 8, true);
  d.Texto(x + 12, yi + 0.4 + passo, w - 13, passo, c.EnderecoSacado, 8);
  d.Texto(x + 12, yi + 0.4 + 2 * passo, w - 13, passo, c.CidadeSacado, 8);
  d.Texto(x + 0.8, yi + 0.4 + 3.4 * passo, esquerda - 1.6, passo, QStringLiteral("Sacador/Avalista: ") + o.avalista, 7);
  d.Texto(xd + 0.8, yi + 0.4 + 3.4 * passo, direita - 1.6, passo, QStringLiteral("Cód. Baixa: ") + c.CodigoBaixa, 7);
  d.Linha(x, yi + hSacado, x + w, yi + hSacado, 0.5);
  yi += hSacado;

  d.Texto(x + w - 70, yi + 0.2, 70, 2.4, o.rodape, 6, false, Qt::AlignRight | Qt::AlignTop);
  yi += 2.8;
  if (!o.codigoBarras) return yi - y;
  d.Imagem(x, yi, std::min(kLarguraBarrasFicha, w - 2), kBarrasFicha,
           ImagemCodigoBarra(TgbCobCodBar(c.CodigoBarras)));
  return yi + kBarrasFicha - y;
}
