#include "inventory/labels/desenho_etiquetas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "business/linha_etiqueta.h"
#include "inventory/labels/campos_etiqueta.h"
#include "inventory/labels/plano_etiquetas.h"
#include "inventory/labels/streams/itens_etiqueta.h"
#include "inventory/labels/streams/layout_etiqueta.h"
#include "reports/engine/codigo_barras.h"
#include "reports/engine/saidas.h"

EstiloBarras EstiloBarrasDoLayout(const LayoutEtiqueta& layout) {
  EstiloBarras estilo;
  const SimbologiaEtiqueta simbologia = SimbologiaDoLayout(layout.Inteiro(QStringLiteral("cbEan13")));
  estilo.simbologia = simbologia == SimbologiaEtiqueta::Intercalado2de5 ? SimbologiaBarras::Intercalado2de5
                      : simbologia == SimbologiaEtiqueta::Ean13         ? SimbologiaBarras::Ean13
                                                                        : SimbologiaBarras::Code128;
  estilo.numeros = layout.Booleano(QStringLiteral("cbVisNum"));
  estilo.barraMm = layout.Inteiro(QStringLiteral("gLarBar")) / 100.0;
  estilo.alturaMm = layout.Inteiro(QStringLiteral("gAltBar"));
  estilo.orientacao = OrientacaoDaRotacao(layout.Inteiro(QStringLiteral("rCodigoBarra")));
  return estilo;
}

namespace {

// What every label of a run shares, read once from the layout.
struct Folha {
  int margemEsq = 0, margemSup = 0;
  double passoH = 0, passoV = 0;   // pitches in mm
  double pxMmX = 1, pxMmY = 1;     // device pixels per mm
  bool negrito = false;
};

// The layout's barcodes; every one carries the line's barcode text.
void DesenharBarras(QPainter& p, const LayoutEtiqueta& layout, const Folha& f, const PosicaoEtiqueta& pos,
                    const QString& texto) {
  const EstiloBarras estilo = EstiloBarrasDoLayout(layout);
  const int quantos = layout.Inteiro(QStringLiteral("NumCodigoBarra"), 1);
  for (int i = 0; i < quantos; ++i) {
    if (!layout.Booleano(NomeCopiaCampo(QStringLiteral("vCodigoBarra"), i))) continue;
    const double x = std::round(f.passoH * pos.coluna) + f.margemEsq +
                     layout.Inteiro(NomeCopiaCampo(QStringLiteral("cCodigoBarra"), i)) + 3;
    const double y = std::round(f.passoV * pos.linha) + f.margemSup +
                     layout.Inteiro(NomeCopiaCampo(QStringLiteral("lCodigoBarra"), i)) + 3;
    DesenharBarrasEtiqueta(p, QPointF(x, y), f.pxMmX, texto, estilo);
  }
}

// A printing field's text lines at its place, turned r quarter turns
// counter-clockwise.
void DesenharCampo(QPainter& p, const LayoutEtiqueta& layout, const Folha& f, const PosicaoEtiqueta& pos,
                   const QString& nome, const QString& valor) {
  OpcoesCampoEtiqueta o;
  o.fixo = layout.Texto(u'e' + nome);
  o.inteiro = layout.Booleano(u'd' + nome);
  o.inverter = layout.Booleano(u'i' + nome);
  o.tamanhoLinha = layout.Inteiro(QStringLiteral("tl") + nome, 10000);
  o.linhas = layout.Inteiro(QStringLiteral("nl") + nome, 1);
  const QStringList linhas = LinhasCampoEtiqueta(valor, o);
  if (linhas.isEmpty()) return;
  QFont fonte(QStringLiteral("Courier New"));
  fonte.setStyleHint(QFont::Monospace);
  fonte.setPointSizeF(std::max(1, layout.Inteiro(u't' + nome)));
  fonte.setBold(f.negrito);
  p.setFont(fonte);
  const double ascendente = QFontMetricsF(fonte, p.device()).ascent();
  const int x = static_cast<int>(std::round(
      (layout.Inteiro(u'c' + nome) + std::round(f.passoH * pos.coluna) + f.margemEsq) * f.pxMmX));
  const int y0 = static_cast<int>(std::round(
      (layout.Inteiro(u'l' + nome) + std::round(f.passoV * pos.linha) + f.margemSup) * f.pxMmY));
  const int distancia = layout.Inteiro(QStringLiteral("il") + nome, 1);
  for (int k = 0; k < linhas.size(); ++k) {
    p.save();
    p.translate(x, y0 + std::round(distancia * k * f.pxMmY));
    p.rotate(-90.0 * layout.Inteiro(u'r' + nome));
    p.drawText(QPointF(0, ascendente), linhas[k]);
    p.restore();
  }
}

void DesenharEtiqueta(QPainter& p, const LayoutEtiqueta& layout, const Folha& f, const PosicaoEtiqueta& pos,
                      int tipo, const QStringList& campos, const ConsultaProdutoEtiqueta& consulta) {
  const QString texto = TextoBarrasEtiqueta(tipo, SimbologiaDoLayout(layout.Inteiro(QStringLiteral("cbEan13"))),
                                            layout.Texto(QStringLiteral("fCodigoBarra")), campos);
  DesenharBarras(p, layout, f, pos, texto);
  p.setPen(Qt::black);
  p.setBackgroundMode(Qt::TransparentMode);
  for (const CampoLayoutEtiqueta& c : CamposLayoutEtiqueta(tipo)) {
    const QString valor = ValorCampoEtiqueta(tipo, c.chave, campos, consulta);
    for (int copia = 0; copia <= layout.MaiorCopia(c.chave); ++copia) {
      const QString nome = NomeCopiaCampo(c.chave, copia);
      if (layout.Booleano(u'v' + nome)) DesenharCampo(p, layout, f, pos, nome, valor);
    }
  }
}

PedidoSaidaGrafica PaginaDoLayout(const LayoutEtiqueta& layout, const QString& impressora, const QString& pdf) {
  const GradeEtiquetas grade(layout.Inteiro(QStringLiteral("gNumEtiLin")), layout.Inteiro(QStringLiteral("gNumLinFol")));
  const PapelEtiquetas papel = PapelEtiquetasDe(layout.VezesDez(QStringLiteral("gDisHor")),
                                                layout.VezesDez(QStringLiteral("gDisVer")), grade,
                                                layout.Inteiro(QStringLiteral("gMarInf")));
  PedidoSaidaGrafica pedido;
  pedido.impressora = impressora;
  pedido.arquivoPdf = pdf;
  pedido.pageSize = 256;
  pedido.larguraDecimos = papel.largura;
  pedido.alturaDecimos = papel.comprimento;
  pedido.aplicarPapel = !layout.Booleano(QStringLiteral("cbTamPap")) && papel.largura > 0 && papel.comprimento > 0;
  pedido.titulo = QStringLiteral("Etiquetas");
  return pedido;
}

}  // namespace

void ImprimirEtiquetasNaPagina(const LayoutEtiqueta& layout, const PedidoPaginaEtiquetas& pedido,
                               std::vector<LinhaEtiqueta>& linhas) {
  const GradeEtiquetas grade(layout.Inteiro(QStringLiteral("gNumEtiLin")), layout.Inteiro(QStringLiteral("gNumLinFol")));
  std::vector<QStringList> campos;
  std::vector<int> copias;
  for (const LinhaEtiqueta& l : linhas) {
    campos.push_back(SepararLinhaEtiqueta(l.texto, CamposLinhaEtiqueta(pedido.tipo)));
    copias.push_back(l.marcada ? CopiasLinhaEtiqueta(pedido.tipo, campos.back()) : 0);
  }
  const std::vector<EtiquetaPlanejada> plano = PlanejarEtiquetas(copias, grade, pedido.inicio);
  std::unique_ptr<SaidaGrafica> saida = AbrirSaidaGrafica(PaginaDoLayout(layout, pedido.impressora, pedido.arquivoPdf));
  Folha f;
  f.margemEsq = layout.Inteiro(QStringLiteral("gMarEsq"));
  f.margemSup = layout.Inteiro(QStringLiteral("gMarSup"));
  f.passoH = layout.VezesDez(QStringLiteral("gDisHor")) / 10.0;
  f.passoV = layout.VezesDez(QStringLiteral("gDisVer")) / 10.0;
  f.pxMmX = saida->ResolucaoX() / 25.4;
  f.pxMmY = saida->ResolucaoY() / 25.4;
  f.negrito = layout.Booleano(QStringLiteral("cbNeg"));
  QPainter& p = saida->Pintor();
  int pagina = 0;
  for (const EtiquetaPlanejada& e : plano) {
    if (e.posicao.pagina != pagina) {
      saida->NovaPagina();
      pagina = e.posicao.pagina;
    }
    const QStringList& f0 = campos[e.indiceLinha];
    const ConsultaProdutoEtiqueta consulta =
        pedido.tipo == kEtiquetaProdutos && pedido.consultar ? pedido.consultar(f0.value(0)) : ConsultaProdutoEtiqueta{};
    DesenharEtiqueta(p, layout, f, e.posicao, pedido.tipo, f0, consulta);
  }
  saida->Terminar();
  for (LinhaEtiqueta& l : linhas) l.marcada = false;
}

void ImprimirReguaEtiquetas(const QString& impressora, const QString& arquivoPdf) {
  PedidoSaidaGrafica pedido;
  pedido.impressora = impressora;
  pedido.arquivoPdf = arquivoPdf;
  pedido.pageSize = 9;
  pedido.aplicarPapel = false;
  pedido.titulo = QStringLiteral("Régua");
  std::unique_ptr<SaidaGrafica> saida = AbrirSaidaGrafica(pedido);
  const double px = saida->ResolucaoX() / 25.4, py = saida->ResolucaoY() / 25.4;
  QPainter& p = saida->Pintor();
  QFont fonte(QStringLiteral("Arial"));
  fonte.setPointSize(6);
  p.setFont(fonte);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  const auto comprimento = [](int m) { return m % 10 == 0 ? 9.0 : m % 5 == 0 ? 6.0 : 3.0; };
  for (int m = 0; m < 400; ++m) {
    // Along the top edge, then along the left one (no 9 mm bar at 0 there).
    p.drawRect(QRectF((m - 0.25) * px, 0, 0.5 * px, comprimento(m) * py));
    if (m > 0) p.drawRect(QRectF(0, (m - 0.25) * py, comprimento(m) * px, 0.5 * py));
    if (m % 10 != 0) continue;
    p.setPen(Qt::black);
    p.drawText(QPointF((m + 0.25) * px, 9 * py + QFontMetricsF(fonte, p.device()).ascent()), QString::number(m / 10));
    if (m > 0) p.drawText(QPointF(10 * px, (m - 1) * py), QString::number(m / 10));
    p.setPen(Qt::NoPen);
  }
  saida->Terminar();
}
