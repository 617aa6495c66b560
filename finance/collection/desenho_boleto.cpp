// Drawing slips in millimetres.
#include "finance/collection/desenho_boleto.h"

#include <QFile>
#include <QFont>
#include <QPainter>
#include <QPen>

#include "foundation/ini/caminho.h"
#include "reports/engine/saidas.h"

namespace {
const QString& FamiliaBoleto() {
  static const QString familia = QStringLiteral("Arial");
  return familia;
}
constexpr double kPontosLegendaBoleto = 6;
constexpr double kPontosValorBoleto = 9;
}  // namespace

void ImprimirPaginasBoleto(const QString& impressora, const QString& arquivoPdf, const QString& titulo,
                           const std::function<void(SaidaGrafica&)>& desenhar) {
  PedidoSaidaGrafica pedido;
  pedido.impressora = impressora;
  pedido.arquivoPdf = arquivoPdf;
  pedido.pageSize = 9;   // A4
  pedido.larguraDecimos = 2100;
  pedido.alturaDecimos = 2970;
  pedido.titulo = titulo;
  std::unique_ptr<SaidaGrafica> saida = AbrirSaidaGrafica(pedido);
  try {
    desenhar(*saida);
  } catch (...) {
    saida->Abortar();
    throw;
  }
  saida->Terminar();
}

DesenhoBoleto::DesenhoBoleto(QPainter& pintor, double dpiX, double dpiY) : p_(pintor), dpiX_(dpiX), dpiY_(dpiY) {}

QRectF DesenhoBoleto::Mm(double x, double y, double w, double h) const {
  return QRectF(QPointF(X(x), Y(y)), QPointF(X(x + w), Y(y + h)));
}

void DesenhoBoleto::Linha(double x1, double y1, double x2, double y2, double espessura) {
  QPen caneta(Qt::black);
  caneta.setWidthF(espessura * dpiX_ / 25.4);
  p_.setPen(caneta);
  p_.drawLine(QPointF(X(x1), Y(y1)), QPointF(X(x2), Y(y2)));
}

void DesenhoBoleto::Picote(double x1, double x2, double y) {
  for (double x = x1; x < x2; x += 3) Linha(x, y, std::min(x + 1.5, x2), y, 0.1);
}

void DesenhoBoleto::Texto(double x, double y, double w, double h, const QString& texto, double pontos, bool negrito,
                          Qt::Alignment alinhamento) {
  if (texto.isEmpty()) return;
  QFont fonte(FamiliaBoleto());
  fonte.setPointSizeF(pontos);
  fonte.setBold(negrito);
  p_.setFont(fonte);
  p_.setPen(Qt::black);
  p_.drawText(Mm(x, y, w, h), int(alinhamento) | Qt::TextSingleLine, texto);
}

void DesenhoBoleto::Campo(double x, double y, double w, double h, const QString& legenda, const QString& valor,
                          Qt::Alignment alinhamento, bool negrito, bool linhaEsquerda) {
  if (linhaEsquerda) Linha(x, y, x, y + h);
  Linha(x, y + h, x + w, y + h);
  Texto(x + 0.8, y + 0.3, w - 1.6, 2.6, legenda, kPontosLegendaBoleto, false, Qt::AlignLeft | Qt::AlignTop);
  Texto(x + 0.8, y + 2.8, w - 1.6, h - 3.0, valor, kPontosValorBoleto, negrito, alinhamento | Qt::AlignVCenter);
}

void DesenhoBoleto::Imagem(double x, double y, double w, double h, const QImage& imagem) {
  p_.save();
  p_.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p_.drawImage(Mm(x, y, w, h), imagem);
  p_.restore();
}

bool DesenhoBoleto::ImagemArquivo(double x, double y, double w, double h, const QString& arquivo) {
  const QString caminho = ResolverCaminho(arquivo);
  if (!QFile::exists(caminho)) return false;
  const QImage imagem(caminho);
  if (imagem.isNull()) return false;
  Imagem(x, y, w, h, imagem);
  return true;
}
