#include "reports/engine/objetos.h"

#include <QColor>
#include <QFile>
#include <QFont>
#include <QPainter>

#include "foundation/ini/caminho.h"
#include "reports/engine/codigo_barras.h"
#include "reports/engine/formatos.h"

QColor CorDoWindows(int cor) {
  if (cor < 0 || cor > 0xFFFFFF) return QColor(Qt::black);
  return QColor(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF);
}

int CorParaWindows(const QColor& cor) { return cor.red() | (cor.green() << 8) | (cor.blue() << 16); }

// ------------------------------------------------------------------ band

TFaixa::TFaixa(const QString& nome, const QString& legenda, QWidget* area) : QFrame(area), Caption(legenda) {
  setObjectName(nome);
  setAutoFillBackground(true);
  setPalette(QPalette(Qt::white));
  setGeometry(0, 0, 745, 30);
}

void TFaixa::SetAltura(int a) { resize(width(), a < 0 ? 0 : a); }

void TFaixa::SetLargura(int l) { resize(l < 0 ? 0 : l, height()); }

QList<QWidget*> TFaixa::Objetos() const {
  QList<QWidget*> r;
  for (QObject* o : children())
    if (auto* w = qobject_cast<QWidget*>(o)) r << w;
  return r;
}

// ------------------------------------------------------------------ text

tLabelSof::tLabelSof(QWidget* faixa) : QLabel(faixa) { setAutoFillBackground(true); }

void tLabelSof::SetComando(const QString& comando) {
  fComando = comando;
  QString mostrado = comando;
  QColor fundo(255, 255, 0);   // a fixed text
  if (comando.contains(QLatin1String("<<@"))) {
    fundo = QColor(0, 128, 128);
    const qsizetype ponto = comando.indexOf(u'.');
    mostrado = ponto < 0 ? comando : comando.mid(ponto + 1);
    mostrado.remove(QStringLiteral(">>"));
  } else if (comando.contains(QLatin1String("<<"))) {
    fundo = QColor(0, 128, 0);
    mostrado.remove(QStringLiteral("<<")).remove(QStringLiteral(">>"));
  }
  const qsizetype barra = mostrado.indexOf(u'|');
  if (barra >= 0) mostrado = mostrado.left(barra);
  const qsizetype barraComando = comando.indexOf(u'|');
  if (barraComando >= 0) {
    QString formato = comando.mid(barraComando + 1).section(u'|', 0, 0);
    formato.remove(QStringLiteral(">>"));
    const int largura = LarguraDoFormato(formato);
    if (largura > 0) mostrado = mostrado.leftJustified(largura, u' ', true);
  }
  QPalette p = palette();
  p.setColor(QPalette::Window, fundo);
  setPalette(p);
  setText(mostrado);
  adjustSize();
}

QFont tLabelSof::Fonte() const {
  QFont f(FonteNome.isEmpty() ? QStringLiteral("Arial") : FonteNome);
  if (FonteTamanho > 0) f.setPointSize(FonteTamanho);
  f.setBold(Negrito);
  f.setItalic(Italico);
  return f;
}

void tLabelSof::AplicarFonte() {
  setFont(Fonte());
  QPalette p = palette();
  p.setColor(QPalette::WindowText, CorDoWindows(FonteCor));
  setPalette(p);
  adjustSize();
}

// ------------------------------------------------------------------ picture

TImagemSof::TImagemSof(QWidget* faixa) : QLabel(faixa) { setScaledContents(true); }

void TImagemSof::CarregarFigura() {
  const QString arquivo = ResolverCaminho(Dica);
  Figura = QImage();
  if (!Dica.isEmpty() && QFile::exists(arquivo)) Figura.load(arquivo);
  DoArquivo = !Figura.isNull();
  if (Figura.isNull()) {
    Figura = QImage(100, 100, QImage::Format_RGB32);
    Figura.fill(Qt::black);
  }
  setPixmap(QPixmap::fromImage(Figura));
}

// ------------------------------------------------------------------ barcode

TCodigoBarrasSof::TCodigoBarrasSof(QWidget* faixa) : QWidget(faixa) {}

void TCodigoBarrasSof::SetData(const QString& d) {
  Data = d;
  resize(TamanhoCodigoBarras(LarguraBarra).toSize());
  update();
}

void TCodigoBarrasSof::paintEvent(QPaintEvent*) {
  QPainter p(this);
  DesenharCodigoBarras(p, QPointF(0, 0), Data, LarguraBarra, 1.0, 1.0);
}

// ------------------------------------------------------------------ rectangle

TShapeSof::TShapeSof(QWidget* faixa) : QWidget(faixa) { resize(10, 10); }

void TShapeSof::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), CorDoWindows(Cor));
}
