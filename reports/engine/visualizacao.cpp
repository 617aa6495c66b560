// The preview face of the engine: the pages of a preview run stacked in the
// scroll area, the toolbar, the keys, the ruler, the self-closing when the
// layout choice was cancelled, and the e-mail of the report as PDF.
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPicture>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <memory>

#include "foundation/geral/criar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/ui/registro.h"
#include "reports/engine/paginas.h"
#include "reports/engine/rsof1.h"
#include "reports/engine/saidas.h"
#include "ui_visualizacao.h"

namespace {
constexpr int kEspacoPaginas = 5;     // pixels between pages (and above the first)
constexpr int kPassoHorizontal = 15;  // Ctrl+Left / Ctrl+Right
constexpr int kPassoVertical = 35;    // Ctrl+Up / Ctrl+Down
constexpr int kAlturaRegua = 16;
// The property of a column set-up label holding the field's column.
constexpr const char* kRotuloCampo = "qt_coluna_campo";

void RolarBarra(QScrollBar* barra, int passo) { barra->setValue(barra->value() + passo); }

// A page of the run, painted only when it shows: a long listing's pages
// cost nothing until scrolled to.  A page the run no longer has (a new run
// is being drawn) shows blank.
class ImagemPaginaRel : public QWidget {
public:
  ImagemPaginaRel(const PaginasRel& paginas, size_t indice, QWidget* pai)
      : QWidget(pai), paginas_(paginas), indice_(indice) {}

protected:
  void paintEvent(QPaintEvent*) override {
    if (indice_ >= paginas_.PaginasGuardadas().size()) return;
    QPainter p(this);
    paginas_.PaginasGuardadas()[indice_].Desenhar(p);
  }

private:
  const PaginasRel& paginas_;
  size_t indice_;
};
}  // namespace

void tRelSof1::MontarVisualizacao() {
  auto* painel = new QWidget(this);
  Ui::PainelVisualizacao ui;
  ui.setupUi(painel);
  auto* disposicao = new QVBoxLayout(this);
  disposicao->setContentsMargins(0, 0, 0, 0);
  disposicao->addWidget(painel);
  Panel5 = ui.Panel5;
  bImp = ui.bImp;
  SpeedButton4 = ui.SpeedButton4;
  UpDown1 = ui.UpDown1;
  eNumPag = UpDown1->findChild<QLineEdit*>();
  eNumPag->setObjectName(QStringLiteral("eNumPag"));
  bPgAnt = ui.bPgAnt;
  bPgProx = ui.bPgProx;
  SpeedButton7 = ui.SpeedButton7;
  bNovLay = ui.bNovLay;
  bConfigLayout = ui.bConfigLayout;
  ScrollBox1 = ui.ScrollBox1;
  paginasVisiveis_ = ui.qt_paginas;
  faixaRegua_ = ui.qt_faixa_regua;
  regua_ = ui.ImagemRegua;
  area_->hide();   // the designer's surface; the preview shows the pages

  connect(bImp, &QPushButton::clicked, this, [this] { bImpClick(); });
  connect(SpeedButton4, &QPushButton::clicked, this, [this] { TelaConfigurarImpressao(SpeedButton4); });
  connect(UpDown1, &QSpinBox::valueChanged, this, [this](int pagina) { IrParaPagina(pagina); });
  connect(bPgAnt, &QPushButton::clicked, this, [this] { UpDown1->stepBy(-1); });
  connect(bPgProx, &QPushButton::clicked, this, [this] { UpDown1->stepBy(1); });
  connect(SpeedButton7, &QPushButton::clicked, this, [this] { SpeedButton7Click(); });
  connect(bNovLay, &QPushButton::clicked, this, [this] { bNovLayClick(); });
  connect(bConfigLayout, &QPushButton::clicked, this, [this] { bConfigLayoutClick(); });
  // A maximised window may show no title bar: it is left by its own button or Escape.
  connect(ui.bFec, &QPushButton::clicked, this, [this] { FecharComResultado(*this, mrCancel); });
  // Ctrl held while pressing "Configurar..." opens the designer instead.
  SpeedButton4->installEventFilter(this);
  // The ruler follows the first page when the pages scroll or the window
  // changes size.
  connect(ScrollBox1->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { AlinharRegua(); });
  ScrollBox1->installEventFilter(this);

  KeyPreview = true;
  OnKeyDown = [this](TForm&, int& tecla, Qt::KeyboardModifiers m) { TeclaVisualizacao(tecla, m); };
  OnClose = [this](TForm&, TCloseAction&) { LiberarLayout(); };

  fechamento_ = new QTimer(this);
  fechamento_->setInterval(100);
  connect(fechamento_, &QTimer::timeout, this, [this] {
    if (!Fechar) return;
    fechamento_->stop();
    FecharComResultado(*this, mrCancel);
  });
}

void tRelSof1::showEvent(QShowEvent* e) {
  TForm::showEvent(e);
  if (!(windowState() & Qt::WindowMaximized)) setWindowState(windowState() | Qt::WindowMaximized);
  SpeedButton7->setVisible(FormularioRegistrado(QLatin1String(kFormularioEmail)));
  bConfigLayout->setVisible(BotaoLayoutVisivel);
  fechamento_->start();
  AlinharRegua();
}

bool tRelSof1::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == ScrollBox1 && evento->type() == QEvent::Resize) AlinharRegua();
  if (evento->type() == QEvent::MouseButtonPress) {
    const auto* m = static_cast<QMouseEvent*>(evento);
    if (objeto == SpeedButton4 && (m->modifiers() & Qt::ControlModifier)) {
      AbrirProjeto();
      return true;
    }
    if (auto* rotulo = qobject_cast<QLabel*>(objeto); rotulo && rotulo->property(kRotuloCampo).isValid()) {
      ConfiguraCampo(rotulo);
      return true;
    }
  }
  return TForm::eventFilter(objeto, evento);
}

void tRelSof1::TeclaVisualizacao(int& tecla, Qt::KeyboardModifiers modificadores) {
  if (tecla == Qt::Key_Escape && !(modificadores & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier))) {
    tecla = 0;
    FecharComResultado(*this, mrCancel);
    return;
  }
  if (!(modificadores & Qt::ControlModifier)) return;
  switch (tecla) {
    case Qt::Key_Left: RolarBarra(ScrollBox1->horizontalScrollBar(), -kPassoHorizontal); break;
    case Qt::Key_Right: RolarBarra(ScrollBox1->horizontalScrollBar(), kPassoHorizontal); break;
    case Qt::Key_Up: RolarBarra(ScrollBox1->verticalScrollBar(), -kPassoVertical); break;
    case Qt::Key_Down: RolarBarra(ScrollBox1->verticalScrollBar(), kPassoVertical); break;
    case Qt::Key_P: bImpClick(); break;
    default: return;
  }
  tecla = 0;
}

// ------------------------------------------------------------------ pages

void tRelSof1::RemoverPaginas() {
  const QObjectList filhos = paginasVisiveis_->children();
  for (QObject* filho : filhos)
    if (filho->objectName().startsWith(QLatin1String("PaginaFundo"))) delete filho;
}

void tRelSof1::MostrarPaginas() {
  RemoverPaginas();
  const std::vector<PaginaRel>& paginas = paginas_->PaginasGuardadas();
  const int altura = alturaPagina_, largura = larguraPagina_;
  for (size_t i = 0; i < paginas.size(); ++i) {
    const QString n = QString::number(i + 1);
    auto* fundo = new QFrame(paginasVisiveis_);
    fundo->setObjectName(QStringLiteral("PaginaFundo") + n);
    fundo->setGeometry(0, (altura + kEspacoPaginas) * int(i) + kEspacoPaginas, largura, altura);
    auto* pagina = new QFrame(fundo);
    pagina->setObjectName(QStringLiteral("Pagina") + n);
    pagina->setFrameShape(QFrame::Box);
    pagina->setGeometry(0, 0, largura, altura);
    auto* imagem = new ImagemPaginaRel(*paginas_, i, pagina);
    imagem->setObjectName(QStringLiteral("ImagemSaida") + n);
    imagem->setGeometry(0, 0, largura, altura);
    imagem->lower();
    fundo->show();
  }
  // The column set-up's labels hang on their pages.
  for (const RotuloCampoTexto& r : RotulosCampos) {
    auto* pagina = paginasVisiveis_->findChild<QFrame*>(QStringLiteral("Pagina") + QString::number(r.pagina));
    if (!pagina) continue;
    auto* rotulo = new QLabel(r.texto, pagina);
    rotulo->setObjectName(r.campo);
    rotulo->setFont(r.fonte);
    rotulo->setGeometry(r.onde);
    rotulo->setCursor(Qt::PointingHandCursor);
    rotulo->setToolTip(r.campo);
    rotulo->setProperty(kRotuloCampo, r.coluna);
    rotulo->installEventFilter(this);
    rotulo->show();
  }
  const int quantas = static_cast<int>(paginas.size());
  paginasVisiveis_->resize(largura, quantas * (altura + kEspacoPaginas) + kEspacoPaginas);
  UpDown1->setMaximum(std::max(1, quantas));
  bConfigLayout->setVisible(BotaoLayoutVisivel);
  AlinharRegua();
}

void tRelSof1::IrParaPagina(int pagina) {
  ScrollBox1->verticalScrollBar()->setValue((pagina - 1) * (alturaPagina_ + kEspacoPaginas));
}

// ------------------------------------------------------------------ ruler

void tRelSof1::DesenharRegua() {
  const double porMm = DefinicaoVideo;
  QPixmap imagem(std::max(1, larguraPagina_), kAlturaRegua);
  imagem.fill(Qt::white);
  QPainter p(&imagem);
  p.setPen(Qt::black);
  QFont fonte(QStringLiteral("Arial"));
  fonte.setPointSize(6);
  p.setFont(fonte);
  for (int mm = 0; mm * porMm < larguraPagina_; ++mm) {
    const int x = static_cast<int>(std::lround(mm * porMm));
    const int topo = mm % 10 == 0 ? 0 : mm % 5 == 0 ? 7 : 12;
    p.drawLine(x, topo, x, 15);
    if (mm % 10 == 0) p.drawText(x + 2, 8, QString::number(mm / 10));
  }
  p.end();
  regua_->setPixmap(imagem);
  regua_->resize(imagem.size());
  AlinharRegua();
}

void tRelSof1::AlinharRegua() {
  if (!regua_ || !ScrollBox1) return;
  const QWidget* primeira = paginasVisiveis_->findChild<QWidget*>(QStringLiteral("Pagina1"));
  const QWidget* referencia = primeira ? primeira : paginasVisiveis_;
  regua_->move(referencia->mapTo(this, QPoint(0, 0)).x() - faixaRegua_->mapTo(this, QPoint(0, 0)).x() + 2, 0);
}

// ------------------------------------------------------------------ e-mail

void tRelSof1::SpeedButton7Click() {
  const QString arquivo = CaminhoPdfEmail();
  QFile::remove(arquivo);
  // One copy to the PDF file; the layout file and the printer stay as they
  // are, and the run's settings become the stored ones again.
  struct Fim {
    tRelSof1& rel;
    ~Fim() {
      rel.EnvEma = false;
      rel.Config = LerConfiguracaoRel(rel.Layout());
    }
  } fim{*this};
  EnvEma = true;
  JaEnviou = false;
  bImpClick();
  if (!QFile::exists(arquivo)) {
    ExibirMensagem(QStringLiteral("Falha ao enviar por email"),
                   QStringLiteral("O arquivo ") + arquivo + QStringLiteral(" não foi gerado"), 1, 1);
    return;
  }
  AbrirFormularioEmail(arquivo);
}

void tRelSof1::AbrirFormularioEmail(const QString& anexo) {
  std::unique_ptr<TForm> f(CriarFormulario(QLatin1String(kFormularioEmail)));
  if (!f) return;
  if (auto* paginas = f->findChild<QTabWidget*>(QStringLiteral("PageControl1"))) {
    for (const char* oculta : {"tsEnvCon", "tsEnvSim"})
      if (auto* aba = f->findChild<QWidget*>(QLatin1String(oculta))) paginas->setTabVisible(paginas->indexOf(aba), false);
    if (auto* anexos = f->findChild<QWidget*>(QStringLiteral("tsEnvAne"))) paginas->setCurrentWidget(anexos);
  }
  auto texto = [&](const char* nome, const QString& valor) {
    if (auto* e = f->findChild<QLineEdit*>(QLatin1String(nome))) e->setText(valor);
  };
  texto("ediAnexo", anexo);
  texto("eMesAno", QString());
  texto("eMail", vEma);
  f->setProperty("vEmaRes", vEmaRes);
  f->setProperty("vAssEma", vAssEma);
  if (vTipFor) {
    f->ShowModal();
    return;
  }
  f->setAttribute(Qt::WA_DeleteOnClose);
  f.release()->Show();
}
