// Drawing a band's objects at the current position: on the preview page or
// a printer/PDF page (design pixels times escalax/escalay), or, in text mode,
// as text at a column and line of the text output.
#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "foundation/ini/caminho.h"
#include "foundation/texto/filtros.h"
#include "reports/engine/codigo_barras.h"
#include "reports/engine/arredondar.h"
#include "reports/engine/rsof1.h"

namespace {
// The product picture of a row: \img\<code>_a.jpg, the code taken as a bare
// file name so that a value cannot point elsewhere.
QString ArquivoImagemProduto(const QStringList& valor) {
  if (valor.isEmpty()) return {};
  QString codigo = valor.first();
  codigo.replace(u'\\', u'/');
  codigo = codigo.mid(codigo.lastIndexOf(u'/') + 1);
  if (codigo.isEmpty() || codigo == QLatin1String("..") || codigo == QLatin1String(".")) return {};
  return ResolverCaminho(QStringLiteral("\\img\\") + codigo + QStringLiteral("_a.jpg"));
}
}  // namespace

int tRelSof1::X(int esquerda) const { return ArredondarPixel((esquerda + ColImp) * static_cast<double>(escalax)); }

int tRelSof1::Y(int topo) const { return ArredondarPixel((topo + LinImp) * static_cast<double>(escalay)); }

void tRelSof1::DesenharTexto(tLabelSof* lab, const QStringList& quem, const QStringList& valor) {
  const QString v = lab->Comando().contains(QLatin1String("<<")) ? RetornaValorCampo(lab, quem, valor) : lab->Comando();
  if (SaidaTextual()) {
    if (Config.PPLA) {
      texto.RegistroPPLA(lab->FonteTamanho, lab->y() + LinImp + 20, lab->x(), v);
      return;
    }
    const QFont fonte = lab->Fonte();
    texto.Estilo(fonte, true);
    if (lab->FonteTamanho == 8) escalax = 0.14285715f;
    else if (lab->FonteTamanho == 12) escalax = 0.1f;
    texto.EscreverNaPosicaoTexto(X(lab->x()) + 1, Y(lab->y()) + 1, RemoverAcentos(v));
    texto.Estilo(fonte, false);
    return;
  }
  if (!saida) return;
  QFont fonte = lab->Fonte();
  if (ciVisualizar && lab->FonteTamanho > 0) fonte.setPointSize(std::max(1, ArredondarPixel(lab->FonteTamanho * escalax)));
  saida->setFont(fonte);
  saida->setPen(CorDoWindows(lab->FonteCor));
  saida->setBrush(Qt::NoBrush);
  const QFontMetrics m(fonte, saida->device());
  saida->drawText(X(lab->x()), Y(lab->y()) + m.ascent(), v);
}

void tRelSof1::DesenharImagem(TImagemSof* img, const QStringList& valor) {
  const QRect destino(X(img->x()), Y(img->y()), ArredondarPixel(img->width() * escalax), ArredondarPixel(img->height() * escalay));
  if (img->Dica == QLatin1String("ImagemProduto")) {
    const QString arquivo = ArquivoImagemProduto(valor);
    if (arquivo.isEmpty() || !QFile::exists(arquivo)) return;
    QImage figura(arquivo);
    if (figura.isNull()) return;
    img->Figura = figura;
    img->setPixmap(QPixmap::fromImage(figura));
    saida->drawImage(destino, figura);
    return;
  }
  const QString arquivo = ResolverCaminho(img->Dica);
  if (img->Dica.isEmpty() || !QFile::exists(arquivo)) return;   // the placeholder is never printed
  if (!img->DoArquivo) img->CarregarFigura();
  if (img->DoArquivo) saida->drawImage(destino, img->Figura);
}

void tRelSof1::DesenharCodigo(TCodigoBarrasSof* cod) {
  DesenharCodigoBarras(*saida, QPointF(X(cod->x()), Y(cod->y())), cod->Data, cod->LarguraBarra, escalax, escalay);
}

void tRelSof1::DesenharRetangulo(TShapeSof* ret) {
  const QRect r(X(ret->x()), Y(ret->y()), ArredondarPixel(ret->width() * escalax), ArredondarPixel(ret->height() * escalay));
  saida->fillRect(r, CorDoWindows(ret->Cor));
}
