#include "testsupport/saida_gravada.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPageSize>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPicture>
#include <QSaveFile>
#include <QTextItem>
#include <functional>

#include "foundation/ui/form.h"
#include "reports/engine/rsof1.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {

QString N(double v) { return QString::number(qRound(v)); }

QString Cor(const QColor& c) { return c.name(QColor::HexRgb); }

// Records every painting call as a line of text on the current page.
class MotorGravacao : public QPaintEngine {
public:
  explicit MotorGravacao(std::function<QStringList&()> pagina)
      : QPaintEngine(QPaintEngine::AllFeatures), pagina_(std::move(pagina)) {}

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  Type type() const override { return QPaintEngine::User; }

  void drawTextItem(const QPointF& p, const QTextItem& ti) override {
    const QFont f = ti.font();
    const QString cor = Cor(painter()->pen().color());
    const double ascent = QFontMetrics(f, paintDevice()).ascent();
    // A text spaced onto a fixed-pitch grid in one call reads as its
    // characters drawn one by one, each where the grid puts it.
    if (ti.text().size() > 1 && f.letterSpacingType() == QFont::AbsoluteSpacing && QFontInfo(f).fixedPitch()) {
      const double passo = ti.width() / static_cast<double>(ti.text().size());
      for (qsizetype i = 0; i < ti.text().size(); ++i)
        RegistrarTexto(Mapear(p + QPointF(passo * i, 0)) - QPointF(0, ascent), ti.text().mid(i, 1), f, cor);
      return;
    }
    RegistrarTexto(Mapear(p) - QPointF(0, ascent), ti.text(), f, cor);
  }
  void RegistrarTexto(const QPointF& topo, const QString& texto, QFont f, const QString& cor) {
    // The spacing that put a text on its grid is no part of its look.
    f.setLetterSpacing(QFont::PercentageSpacing, 100);
    QStringList& pagina = pagina_();
    // Characters drawn one by one along a line read as one text.
    const bool umCaractere = texto.size() == 1 && ultimo_.texto.size() == ultimo_.xs.size();
    if (umCaractere && !pagina.isEmpty() && ultimo_.valido && ultimo_.y == qRound(topo.y()) && ultimo_.fonte == f &&
        ultimo_.cor == cor && qRound(topo.x()) >= ultimo_.xFinal && pagina.size() == ultimo_.indice + 1) {
      ultimo_.texto += texto;
      ultimo_.xFinal = qRound(topo.x());
      ultimo_.xs << ultimo_.xFinal;
      pagina.last() = LinhaTexto();
      return;
    }
    ultimo_ = {true, qRound(topo.x()), qRound(topo.y()), qRound(topo.x()), texto, f, cor,
               static_cast<int>(pagina.size()), {qRound(topo.x())}};
    pagina << LinhaTexto();
  }
  void drawRects(const QRectF* r, int n) override {
    for (int i = 0; i < n; ++i) {
      const QRectF m = Mapear(r[i]);
      const QBrush b = painter()->brush();
      Registrar(QStringLiteral("retangulo %1 %2 %3 %4 %5")
                    .arg(N(m.x()), N(m.y()), N(m.width()), N(m.height()),
                         b.style() == Qt::NoBrush ? QStringLiteral("vazio") : Cor(b.color())));
    }
  }
  void drawRects(const QRect* r, int n) override {
    for (int i = 0; i < n; ++i) {
      const QRectF f(r[i]);
      drawRects(&f, 1);
    }
  }
  void drawLines(const QLineF* l, int n) override {
    for (int i = 0; i < n; ++i) {
      const QPointF a = Mapear(l[i].p1()), b = Mapear(l[i].p2());
      Registrar(QStringLiteral("linha %1 %2 %3 %4").arg(N(a.x()), N(a.y()), N(b.x()), N(b.y())));
    }
  }
  void drawLines(const QLine* l, int n) override {
    for (int i = 0; i < n; ++i) {
      const QLineF f(l[i]);
      drawLines(&f, 1);
    }
  }
  void drawEllipse(const QRectF& r) override { Caixa(QStringLiteral("elipse"), r); }
  void drawEllipse(const QRect& r) override { Caixa(QStringLiteral("elipse"), QRectF(r)); }
  // A rectangle that comes as a path (as a picture replays fillRect) reads
  // as a rectangle.
  void drawPath(const QPainterPath& p) override {
    const QList<QPolygonF> partes = p.toSubpathPolygons();
    if (partes.size() == 1 && partes[0] == QPolygonF(p.boundingRect())) {
      const QRectF r = p.boundingRect();
      drawRects(&r, 1);
      return;
    }
    Caixa(QStringLiteral("caminho"), p.boundingRect());
  }
  void drawPolygon(const QPointF* p, int n, PolygonDrawMode) override {
    Caixa(QStringLiteral("poligono"), QPolygonF(QList<QPointF>(p, p + n)).boundingRect());
  }
  void drawPolygon(const QPoint* p, int n, PolygonDrawMode) override {
    Caixa(QStringLiteral("poligono"), QRectF(QPolygon(QList<QPoint>(p, p + n)).boundingRect()));
  }
  void drawPoints(const QPointF* p, int n) override {
    for (int i = 0; i < n; ++i) Caixa(QStringLiteral("ponto"), QRectF(p[i], QSizeF(0, 0)));
  }
  void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { Caixa(QStringLiteral("imagem"), r); }
  void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
    Caixa(QStringLiteral("imagem"), r);
  }
  void drawTiledPixmap(const QRectF& r, const QPixmap&, const QPointF&) override {
    Caixa(QStringLiteral("imagem"), r);
  }

private:
  struct Texto {
    bool valido = false;
    int x = 0, y = 0, xFinal = 0;
    QString texto;
    QFont fonte;
    QString cor;
    int indice = 0;
    QList<int> xs;   // where each joined piece began
  };
  QPointF Mapear(const QPointF& p) const { return painter()->combinedTransform().map(p); }
  QRectF Mapear(const QRectF& r) const { return painter()->combinedTransform().mapRect(r); }
  void Registrar(const QString& linha) {
    ultimo_.valido = false;
    pagina_() << linha;
  }
  void Caixa(const QString& tipo, const QRectF& r) {
    const QRectF m = Mapear(r);
    Registrar(QStringLiteral("%1 %2 %3 %4 %5").arg(tipo, N(m.x()), N(m.y()), N(m.width()), N(m.height())));
  }
  QString LinhaTexto() const {
    QString estilo;
    if (ultimo_.fonte.bold()) estilo += QStringLiteral(" negrito");
    if (ultimo_.fonte.italic()) estilo += QStringLiteral(" italico");
    QString linha = QStringLiteral("texto %1 %2 \"%3\" %4 %5%6 %7")
                        .arg(ultimo_.x)
                        .arg(ultimo_.y)
                        .arg(ultimo_.texto, ultimo_.fonte.family(), QString::number(ultimo_.fonte.pointSize()),
                             estilo, ultimo_.cor);
    if (ultimo_.xs.size() > 1) {
      QStringList xs;
      for (int x : ultimo_.xs) xs << QString::number(x);
      linha += QStringLiteral(" x=") + xs.join(QLatin1Char(','));
    }
    return linha;
  }

  std::function<QStringList&()> pagina_;
  Texto ultimo_;
};

// A page of the given size and resolution that records what is drawn on it.
class DispositivoGravacao : public QPaintDevice {
public:
  DispositivoGravacao(QSizeF papelMm, int dpi, std::function<QStringList&()> pagina)
      : papelMm_(papelMm), dpi_(dpi), motor_(std::move(pagina)) {}
  ~DispositivoGravacao() override = default;
  QPaintEngine* paintEngine() const override { return &motor_; }
  QSizeF PapelMm() const { return papelMm_; }
  int Dpi() const { return dpi_; }

protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return qRound(papelMm_.width() / 25.4 * dpi_);
      case PdmHeight: return qRound(papelMm_.height() / 25.4 * dpi_);
      case PdmWidthMM: return qRound(papelMm_.width());
      case PdmHeightMM: return qRound(papelMm_.height());
      case PdmNumColors: return 0x7fffffff;
      case PdmDepth: return 32;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return dpi_;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
      default: return 0;
    }
  }

private:
  QSizeF papelMm_;
  int dpi_;
  mutable MotorGravacao motor_;
};

using ListaTrabalhos = std::shared_ptr<std::vector<TrabalhoGravado>>;

QSizeF PapelDoPedido(const PedidoSaidaGrafica& p) {
  QSizeF mm;
  switch (p.pageSize) {
    case 1: mm = QPageSize(QPageSize::Letter).size(QPageSize::Millimeter); break;
    case 5: mm = QPageSize(QPageSize::Legal).size(QPageSize::Millimeter); break;
    case 9: mm = QPageSize(QPageSize::A4).size(QPageSize::Millimeter); break;
    case 2: mm = QSizeF(215.9, 139.7); break;
    default: mm = QSizeF(p.larguraDecimos / 10.0, p.alturaDecimos / 10.0);
  }
  return p.paisagem ? mm.transposed() : mm;
}

// A printer (or PDF) job recorded page by page, at 600 dpi unless the
// request names a resolution.
class SaidaGraficaGravada : public SaidaGrafica {
public:
  SaidaGraficaGravada(ListaTrabalhos t, size_t indice, const PedidoSaidaGrafica& p)
      : trabalhos_(std::move(t)), indice_(indice),
        dispositivo_(PapelDoPedido(p), p.resolucao > 0 ? p.resolucao : 600,
                     [this]() -> QStringList& { return Trabalho().paginas.back(); }) {
    Trabalho().paginas.emplace_back();
    pintor_.begin(&dispositivo_);
  }
  ~SaidaGraficaGravada() override {
    if (pintor_.isActive()) pintor_.end();
  }
  QPainter& Pintor() override { return pintor_; }
  void NovaPagina() override { Trabalho().paginas.emplace_back(); }
  void Terminar() override {
    pintor_.end();
    Trabalho().terminado = true;
  }
  void Abortar() override {
    pintor_.end();
    Trabalho().abortado = true;
  }
  int ResolucaoX() const override { return dispositivo_.Dpi(); }
  int ResolucaoY() const override { return dispositivo_.Dpi(); }
  QSizeF PapelMm() const override { return dispositivo_.PapelMm(); }

private:
  TrabalhoGravado& Trabalho() { return (*trabalhos_)[indice_]; }
  ListaTrabalhos trabalhos_;
  size_t indice_;
  DispositivoGravacao dispositivo_;
  QPainter pintor_;
};

class SaidaTextoGravada : public SaidaTexto {
public:
  SaidaTextoGravada(ListaTrabalhos t, size_t indice) : trabalhos_(std::move(t)), indice_(indice) {
    buffer_.open(QIODevice::WriteOnly);
  }
  ~SaidaTextoGravada() override { Guardar(); }
  QIODevice& Dispositivo() override { return buffer_; }
  void Fechar() override {
    if (!buffer_.isOpen()) return;
    buffer_.close();
    Guardar();
    (*trabalhos_)[indice_].terminado = true;
  }
  QString Destino() const override { return (*trabalhos_)[indice_].destino; }

private:
  void Guardar() { (*trabalhos_)[indice_].bytes = buffer_.data(); }
  ListaTrabalhos trabalhos_;
  size_t indice_;
  QBuffer buffer_;
};

}  // namespace

QList<QByteArray> TrabalhoGravado::PaginasTexto() const {
  QList<QByteArray> paginas;
  qsizetype inicio = 0;
  for (qsizetype i = 0; i < bytes.size(); ++i)
    if (bytes[i] == '\f') {
      paginas << bytes.mid(inicio, i - inicio + 1);
      inicio = i + 1;
    }
  if (inicio < bytes.size()) paginas << bytes.mid(inicio);
  return paginas;
}

SaidasGravadas::SaidasGravadas(bool gravarPdf) : trabalhos_(std::make_shared<std::vector<TrabalhoGravado>>()) {
  ListaTrabalhos t = trabalhos_;
  graficaAnterior_ = InstalarFabricaSaidaGrafica([t, gravarPdf](const PedidoSaidaGrafica& p)
                                                     -> std::unique_ptr<SaidaGrafica> {
    TrabalhoGravado trabalho;
    trabalho.tipo = p.arquivoPdf.isEmpty() ? TrabalhoGravado::Impressora : TrabalhoGravado::Pdf;
    trabalho.pedido = p;
    if (trabalho.tipo == TrabalhoGravado::Pdf && !gravarPdf) {
      t->push_back(trabalho);
      return AbrirSaidaGraficaPadrao(p);
    }
    t->push_back(trabalho);
    return std::make_unique<SaidaGraficaGravada>(t, t->size() - 1, p);
  });
  textoAnterior_ = InstalarFabricaSaidaTexto([t](const QString& destino) -> std::unique_ptr<SaidaTexto> {
    TrabalhoGravado trabalho;
    trabalho.tipo = TrabalhoGravado::Texto;
    trabalho.destino = destino;
    t->push_back(trabalho);
    return std::make_unique<SaidaTextoGravada>(t, t->size() - 1);
  });
}

SaidasGravadas::~SaidasGravadas() {
  InstalarFabricaSaidaGrafica(std::move(graficaAnterior_));
  InstalarFabricaSaidaTexto(std::move(textoAnterior_));
}

QStringList SaidasGravadas::Ler(const QPicture& pagina) {
  QStringList linhas;
  const QRect r = pagina.boundingRect();
  const int dpi = pagina.logicalDpiX();
  const QSizeF mm(qMax(r.right(), 1) * 25.4 / dpi, qMax(r.bottom(), 1) * 25.4 / dpi);
  DispositivoGravacao d(mm, dpi, [&linhas]() -> QStringList& { return linhas; });
  QPainter p(&d);
  p.drawPicture(0, 0, pagina);
  p.end();
  return linhas;
}

namespace {

QString Caminho(const QString& arquivo) {
  if (QFileInfo(arquivo).isAbsolute()) return arquivo;
  return QDir(QStringLiteral(SISTEMA_FONTES)).filePath(arquivo);
}

// A line as the failure shows it: control bytes and bytes above 127 as
// <n>, so that code page differences can be seen.
QString Visivel(const QByteArray& linha) {
  QString r;
  for (char c : linha) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 32 || u > 126)
      r += QStringLiteral("<%1>").arg(u);
    else
      r += QLatin1Char(c);
  }
  return r;
}

}  // namespace

void CompararComDourado(const QByteArray& obtido, const QString& arquivoEsperado) {
  const QString caminho = Caminho(arquivoEsperado);
  if (qEnvironmentVariable("ATUALIZAR_DOURADOS") == QLatin1String("1")) {
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QSaveFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(obtido) == obtido.size() && f.commit()) << caminho.toStdString();
    return;
  }
  QFile f(caminho);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "arquivo esperado ausente: " << caminho.toStdString()
                                           << " (ATUALIZAR_DOURADOS=1 o cria)";
  const QByteArray esperado = f.readAll();
  if (esperado == obtido) return;
  const QList<QByteArray> e = esperado.split('\n'), o = obtido.split('\n');
  for (qsizetype i = 0; i < qMax(e.size(), o.size()); ++i) {
    const QByteArray le = e.value(i), lo = o.value(i);
    if (le != lo || i >= e.size() || i >= o.size()) {
      ADD_FAILURE() << caminho.toStdString() << ": linha " << i + 1 << " difere\n esperado: "
                    << Visivel(le).toStdString() << "\n obtido:   " << Visivel(lo).toStdString();
      return;
    }
  }
}

bool DesviarLayoutParaArquivo(const PastaTeste& pasta, const QString& layout, const QString& saida) {
  QFile arquivo(pasta.Arquivo(layout));
  if (!arquivo.exists() || !arquivo.open(QIODevice::Append)) {
    ADD_FAILURE() << "layout " << layout.toStdString() << " ausente ou sem escrita";
    return false;
  }
  return arquivo.write(("Arquivo=1\r\nSaida=" + saida + "\r\n").toLatin1()) > 0;
}

void EsperarRelatorioEmArquivo(DialogosRoteiro& dialogos) {
  dialogos.EsperarModal("tRelSof1", [](QWidget& w) {
    static_cast<tRelSof1&>(w).bImpClick();
    return int(mrOk);
  });
  dialogos.EsperarMensagem("O relatório gerou o arquivo", 1);
}
