// The generic three-copy slip of a title.
#include "finance/collection/boleto_generico.h"

#include <QPainter>

#include "finance/collection/desenho_boleto.h"
#include "finance/collection/ficha_compensacao.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "reports/engine/rsof1.h"
#include "reports/engine/saidas.h"

namespace {
constexpr int kDpiImagemBoleto = 96;
constexpr double kMargemGenerico = 10;
constexpr double kPixelsPorPolegadaGenerico = 96;

// The preview's own layout file: A4 unless the installation set a paper.
void PapelA4BoletoGenerico(TIni& layout) {
  const QString secao = QStringLiteral("Configuracoes");
  if (!layout.ReadString(secao, QStringLiteral("PageSize")).isEmpty()) return;
  layout.WriteString(secao, QStringLiteral("PageSize"), QStringLiteral("9"));
  layout.WriteString(secao, QStringLiteral("Width"), QStringLiteral("2100"));
  layout.WriteString(secao, QStringLiteral("Height"), QStringLiteral("2970"));
}

// One run of the engine: the page on its preview or on its printer job.
void DesenharBoletoNoRelatorio(tRelSof1& r, const TBoleto& boleto) {
  r.ImprimeCabecalho(true, {}, {}, {});
  if (r.saida) {
    const double dpiX = r.ciVisualizar ? r.DefinicaoVideo * 25.4 : r.escalax * kPixelsPorPolegadaGenerico;
    const double dpiY = r.ciVisualizar ? r.DefinicaoVideo * 25.4 : r.escalay * kPixelsPorPolegadaGenerico;
    DesenhoBoleto d(*r.saida, dpiX, dpiY);
    d.DefinirOrigem(kMargemGenerico, 0);
    boleto.Desenhar(d);
  }
  r.finalizar(true);
}
}  // namespace

TBoleto::TBoleto(const TgbTitulo& titulo, const QDate& hoje) {
  BoletoImpresso b{titulo, {}, titulo.SeuNumero, QStringLiteral("N"), {}, titulo.LocalPagamento.toUpper(), {}};
  campos_ = PrepararCamposImpressos(b, hoje);
  TextosBoletoGenerico(titulo, campos_.AgenciaCodigoCedente, campos_.NossoNumero);
  campos_.CodigoBaixa = campos_.NossoNumero;
  campos_.EspecieDocumento.clear();
  campos_.Carteira = titulo.Carteira;
  titulo_ = QStringLiteral("Cobrança - ") + campos_.NomeBanco + QStringLiteral(" - Sacado: ") + titulo.Sacado.Nome;
}

void TBoleto::Desenhar(DesenhoBoleto& d) const {
  OpcoesFicha copia;
  copia.codigoBarras = false;
  copia.linhaDigitavel = false;
  copia.escala = 0.8;
  copia.rodape = QStringLiteral("Recibo do Sacado");
  DesenharFichaCompensacao(d, 0, 3, campos_, copia);
  d.Picote(0, 190, 80);
  copia.rodape = QStringLiteral("Ficha de Caixa");
  DesenharFichaCompensacao(d, 0, 83, campos_, copia);
  d.Picote(0, 190, 188);
  // The compensation part below 720 pixels of the 96-dpi page (190.5 mm),
  // where ImagemFichaCompensacao cuts it.
  OpcoesFicha ficha;
  ficha.escala = 0.85;
  DesenharFichaCompensacao(d, 0, 191, campos_, ficha);
}

void TBoleto::Desenhar(SaidaGrafica& saida) const {
  DesenhoBoleto d(saida.Pintor(), saida.ResolucaoX(), saida.ResolucaoY());
  d.DefinirOrigem(kMargemGenerico, 0);
  Desenhar(d);
}

void Imprimir(const TgbTitulo& titulo, const QString& impressora, const QString& arquivoPdf) {
  const TBoleto boleto(titulo, Relogio::Hoje());
  ImprimirPaginasBoleto(impressora, arquivoPdf, boleto.Titulo(), [&](SaidaGrafica& saida) { boleto.Desenhar(saida); });
}

void Visualizar(const TgbTitulo& titulo) {
  const TBoleto boleto(titulo, Relogio::Hoje());
  auto relatorio = std::make_unique<tRelSof1>();
  tRelSof1& r = *relatorio;
  r.setWindowTitle(boleto.Titulo());
  r.Arquivo = ResolverCaminho(QStringLiteral("\\ini\\BoletoTitulo.ini"));
  PapelA4BoletoGenerico(r.Layout());
  r.Carregar();
  r.NadaAutomatico = true;
  // The preview's print button runs the same drawing on the printer.
  r.Proc = [&r, &boleto] { DesenharBoletoNoRelatorio(r, boleto); };
  r.Proc();
  r.ShowModal();
}

QImage ImagemBoleto(const TgbTitulo& titulo) {
  const TBoleto boleto(titulo, Relogio::Hoje());
  QImage pagina(qRound(210 / 25.4 * kDpiImagemBoleto), qRound(297 / 25.4 * kDpiImagemBoleto), QImage::Format_RGB32);
  pagina.setDotsPerMeterX(qRound(kDpiImagemBoleto / 0.0254));
  pagina.setDotsPerMeterY(qRound(kDpiImagemBoleto / 0.0254));
  pagina.fill(Qt::white);
  {
    QPainter p(&pagina);
    DesenhoBoleto d(p, kDpiImagemBoleto, kDpiImagemBoleto);
    d.DefinirOrigem(kMargemGenerico, 0);
    boleto.Desenhar(d);
  }
  return pagina.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

QImage ImagemFichaCompensacao(const TgbTitulo& titulo) {
  const QImage pagina = ImagemBoleto(titulo);
  QImage ficha(pagina.width(), pagina.height() - 719, QImage::Format_RGB32);
  ficha.fill(Qt::white);
  {
    QPainter p(&ficha);
    p.drawImage(QRect(0, 0, ficha.width(), ficha.height()), pagina,
                QRect(QPoint(35, 720), QPoint(762, pagina.height() - 1)));
  }
  return ficha.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

void EnviarPorEMail(const TgbTitulo&, const QString&, const QString&, const QStringList&, const QString&, int) {}
