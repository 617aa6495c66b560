// The delivery-stub slip layout: the stub the payer signs on delivery, the
// company's header, the payer's receipt and the compensation part; one slip
// to a page.
#include "finance/collection/desenho_boleto.h"
#include "finance/collection/ficha_compensacao.h"
#include "finance/collection/layouts_boleto.h"

void TrepBoletoCanhoto::DesenharBanda(DesenhoBoleto& d, BoletoImpresso& b, const CamposImpressos& c) {
  const TgbCedente& cedente = b.Titulo.Cedente;
  // The delivery stub.
  const double depois = DesenharCabecalhoBanco(d, 0, 0, 9, c, QString());
  d.Texto(depois + 1, 0, 190 - depois - 1, 9,
          QStringLiteral("Recebi(emos) o bloqueto de cobrança com as características abaixo"), 8, true,
          Qt::AlignRight | Qt::AlignVCenter);
  d.Linha(0, 9, 190, 9, 0.5);
  d.Campo(0, 9, 140, 8.5, QStringLiteral("Sacado"), c.Sacado, Qt::AlignLeft, false, false);
  d.Campo(140, 9, 50, 8.5, QStringLiteral("Vencimento"), c.Vencimento, Qt::AlignRight, true);
  d.Campo(0, 17.5, 140, 8.5, QStringLiteral("Cedente"), c.Cedente, Qt::AlignLeft, false, false);
  d.Campo(140, 17.5, 50, 8.5, QStringLiteral("Agência/Código Cedente"), c.AgenciaCodigoCedente, Qt::AlignRight);
  d.Campo(0, 26, 40, 8.5, QStringLiteral("Nº do Documento"), c.NumeroDocumento, Qt::AlignLeft, false, false);
  d.Campo(40, 26, 40, 8.5, QStringLiteral("Data Processamento"), c.DataProcessamento);
  d.Campo(80, 26, 60, 8.5, QStringLiteral("Nosso Número"), c.NossoNumero);
  d.Campo(140, 26, 50, 8.5, QStringLiteral("(=) Valor do Documento"), c.Valor, Qt::AlignRight, true);
  d.Campo(0, 34.5, 40, 8.5, QStringLiteral("Data do Recebimento"), QString(), Qt::AlignLeft, false, false);
  d.Campo(40, 34.5, 70, 8.5, QStringLiteral("Assinatura do Recebedor"), QString());
  d.Campo(110, 34.5, 80, 8.5, QStringLiteral("Motivos de não entrega"), QString());
  d.Texto(110.8, 37.3, 79, 2.6, QStringLiteral("( ) Mudou-se  ( ) Recusado  ( ) Desconhecido  ( ) Ausente"), 5);
  d.Texto(110.8, 39.9, 79, 2.6,
          QStringLiteral("( ) Não procurado  ( ) Endereço insuficiente  ( ) Não existe o nº  ( ) Falecido  "
                         "( ) Outros"),
          5);
  d.Picote(0, 190, 46);

  // The company's header.
  d.ImagemArquivo(0, 48, 35, 14, QStringLiteral("\\LogoBoleto.bmp"));
  d.Texto(40, 48, 150, 4.5, c.Cedente, 10, true, Qt::AlignCenter);
  d.Texto(40, 52.5, 150, 3.5, cedente.Endereco.Rua + ", " + cedente.Endereco.Numero, 8, false, Qt::AlignCenter);
  d.Texto(40, 56, 150, 3.5, b.telefone, 8, false, Qt::AlignCenter);
  d.Texto(40, 59.5, 150, 3.5, QStringLiteral("CNPJ: ") + cedente.NumeroCPFCGC, 8, false, Qt::AlignCenter);

  // The payer's receipt, with the layout's own payment place.
  OpcoesFicha recibo;
  recibo.codigoBarras = false;
  recibo.rodape = QStringLiteral("Recibo do Sacado");
  recibo.localPagamento = TgbTitulo::LocalPagamentoPadrao;
  DesenharFichaCompensacao(d, 0, 65, c, recibo);
  d.Picote(0, 190, 162);

  DesenharFichaCompensacao(d, 0, 166, c, OpcoesFicha());
}
