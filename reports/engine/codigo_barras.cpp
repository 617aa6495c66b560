#include "reports/engine/codigo_barras.h"

#include <zint.h>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <memory>

namespace {
// The size of an EAN-13 symbol with its digits, in modules.
constexpr double kLarguraModulos = 113.0;
constexpr double kAlturaModulos = 58.2;

struct Liberar {
  void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};
using Simbolo = std::unique_ptr<zint_symbol, Liberar>;

// The symbol in vector form, one unit per module; nullptr for invalid data.
// Always EAN-13: shorter codes are padded with zeros on the left (the
// library would take them for EAN-8 or an add-on).
Simbolo Codificar(const QString& dados) {
  QByteArray d = dados.trimmed().toLatin1();
  if (d.isEmpty() || d.size() > 13) return nullptr;
  for (char c : d)
    if (c < '0' || c > '9') return nullptr;
  if (d.size() < 12) d = QByteArray(12 - d.size(), '0') + d;
  Simbolo s(ZBarcode_Create());
  if (!s) return nullptr;
  s->symbology = BARCODE_EANX;
  s->scale = 0.5f;   // vector units of one module
  if (ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char*>(d.constData()), d.size()) >= ZINT_ERROR)
    return nullptr;
  if (ZBarcode_Buffer_Vector(s.get(), 0) >= ZINT_ERROR || !s->vector) return nullptr;
  return s;
}

// The symbol's bars and digits, module units scaled by fx and fy from origem.
void DesenharSimbolo(QPainter& p, const zint_symbol& s, QPointF origem, double fx, double fy) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  for (const zint_vector_rect* r = s.vector->rectangles; r; r = r->next)
    p.drawRect(QRectF(origem.x() + r->x * fx, origem.y() + r->y * fy, r->width * fx, r->height * fy));
  p.setPen(Qt::black);
  for (const zint_vector_string* t = s.vector->strings; t; t = t->next) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(std::max(1, static_cast<int>(t->fsize * fy)));
    p.setFont(f);
    const QString texto = QString::fromLatin1(reinterpret_cast<const char*>(t->text), t->length);
    const double largura = QFontMetricsF(f, p.device()).horizontalAdvance(texto);
    double x = origem.x() + t->x * fx;
    if (t->halign == 0) x -= largura / 2;
    else if (t->halign == 2) x -= largura;
    p.drawText(QPointF(x, origem.y() + t->y * fy), texto);
  }
  p.restore();
}
}  // namespace

QSizeF TamanhoCodigoBarras(double larguraBarra) {
  return {kLarguraModulos * larguraBarra, kAlturaModulos * larguraBarra};
}

bool DesenharCodigoBarras(QPainter& p, QPointF origem, const QString& dados, double larguraBarra, double escalaX,
                          double escalaY) {
  Simbolo s = Codificar(dados);
  if (!s) return false;
  DesenharSimbolo(p, *s, origem, larguraBarra * escalaX, larguraBarra * escalaY);
  return true;
}

namespace {
// The text zint receives for a label's barcode; empty for data the
// symbology cannot carry.
QByteArray DadosEtiqueta(SimbologiaBarras simbologia, const QString& dados) {
  QString d = dados.trimmed();
  if (simbologia == SimbologiaBarras::Code128) {
    if (d.startsWith(QChar(0xD2))) d.remove(0, 1);
    return d.toLatin1();
  }
  for (QChar c : d)
    if (!c.isDigit() || c.unicode() > 127) return {};
  if (simbologia == SimbologiaBarras::Ean13) return d.size() == 12 || d.size() == 13 ? d.toLatin1() : QByteArray();
  if (d.size() % 2) d.prepend(u'0');
  return d.toLatin1();
}

Simbolo CodificarEtiqueta(const QByteArray& dados, const EstiloBarras& e) {
  if (dados.isEmpty()) return nullptr;
  Simbolo s(ZBarcode_Create());
  if (!s) return nullptr;
  s->symbology = e.simbologia == SimbologiaBarras::Ean13     ? BARCODE_EANX
                 : e.simbologia == SimbologiaBarras::Code128 ? BARCODE_CODE128
                                                             : BARCODE_C25INTER;
  s->scale = 0.5f;   // vector units of one module
  s->show_hrt = e.numeros ? 1 : 0;
  if (e.barraMm > 0) s->height = static_cast<float>(e.alturaMm / e.barraMm);
  if (ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char*>(dados.constData()), dados.size()) >= ZINT_ERROR)
    return nullptr;
  if (ZBarcode_Buffer_Vector(s.get(), 0) >= ZINT_ERROR || !s->vector) return nullptr;
  return s;
}
}  // namespace

OrientacaoBarras OrientacaoDaRotacao(int rotacao) {
  switch (((rotacao % 4) + 4) % 4) {
    case 1: return OrientacaoBarras::BaixoCima;
    case 2: return OrientacaoBarras::DireitaEsquerda;
    case 3: return OrientacaoBarras::CimaBaixo;
    default: return OrientacaoBarras::EsquerdaDireita;
  }
}

namespace {
// The symbol of a label's barcode; null for data the symbology cannot carry.
Simbolo SimboloEtiqueta(const QString& dados, EstiloBarras& e) {
  // The set C marker asks for Code 128 whatever the layout's symbology.
  if (dados.trimmed().startsWith(QChar(0xD2))) e.simbologia = SimbologiaBarras::Code128;
  return CodificarEtiqueta(DadosEtiqueta(e.simbologia, dados), e);
}
}  // namespace

double LarguraBarrasEtiquetaMm(const QString& dados, const EstiloBarras& estilo) {
  EstiloBarras e = estilo;
  const Simbolo s = SimboloEtiqueta(dados, e);
  return s ? s->vector->width * e.barraMm : 0;
}

bool DesenharBarrasEtiqueta(QPainter& p, QPointF origemMm, double pixelsPorMm, const QString& dados,
                            const EstiloBarras& estilo) {
  EstiloBarras e = estilo;
  Simbolo s = SimboloEtiqueta(dados, e);
  if (!s) return false;
  const double f = e.barraMm * pixelsPorMm;   // device pixels per module
  const double largura = s->vector->width * f, altura = s->vector->height * f;
  p.save();
  p.translate(origemMm * pixelsPorMm);
  // Turned about the box's corner, then moved back so the box starts at the origin.
  switch (e.orientacao) {
    case OrientacaoBarras::DireitaEsquerda: p.translate(largura, altura); p.rotate(180); break;
    case OrientacaoBarras::CimaBaixo: p.translate(altura, 0); p.rotate(90); break;
    case OrientacaoBarras::BaixoCima: p.translate(0, largura); p.rotate(-90); break;
    case OrientacaoBarras::EsquerdaDireita: break;
  }
  DesenharSimbolo(p, *s, QPointF(), f, f);
  p.restore();
  return true;
}
