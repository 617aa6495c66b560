#include "foundation/ui/men.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <initializer_list>
#include <utility>

#include "ui_men.h"

namespace {
constexpr int kTopoOk = 161;       // design top of the OK button (men.ui)
constexpr int kMargem = 20;        // room kept right of the texts
constexpr int kLarguraBotao = 150; // the caller's buttons
constexpr int kAlturaBotao = 25;

int Direita(const QWidget* w) { return w->x() + w->width(); }

QFont Arial(int pixels) {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(pixels);
  f.setBold(true);
  return f;
}

// The texts are black, in bold Arial of a size in pixels (which a form
// description cannot give).
void Letra(QLabel* l, int pixels) {
  l->setFont(Arial(pixels));
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, Qt::black);
  l->setPalette(p);
}
// The box as a screen reader reads it: an alert named by its heading (the
// window's caption is the same "Mensagem" for every box), the message as
// its description.
class CaixaAcessivel : public QAccessibleWidget {
public:
  explicit CaixaAcessivel(QWidget* caixa) : QAccessibleWidget(caixa, QAccessible::AlertMessage) {}
  QString text(QAccessible::Text tipo) const override {
    const auto* cabecalho = widget()->findChild<QLabel*>(QStringLiteral("Label3"));
    const auto* mensagem = widget()->findChild<QLabel*>(QStringLiteral("Label1"));
    if (tipo == QAccessible::Name) {
      const QString nome = cabecalho ? cabecalho->text().trimmed() : QString();
      return nome.isEmpty() ? widget()->windowTitle() : nome;
    }
    if (tipo == QAccessible::Description && mensagem) return mensagem->text();
    return QAccessibleWidget::text(tipo);
  }
};

QAccessibleInterface* FabricaCaixa(const QString& classe, QObject* objeto) {
  if (classe != QLatin1String("TfMen") || !objeto->isWidgetType()) return nullptr;
  return new CaixaAcessivel(static_cast<QWidget*>(objeto));
}

void InstalarCaixaAcessivel() {
  static const bool instalada = [] {
    QAccessible::installFactory(FabricaCaixa);
    return true;
  }();
  (void)instalada;
}
}  // namespace

void (*TfMen::Bipar)() = &QApplication::beep;

TfMen::TfMen(QWidget* dono) : TForm(dono) {
  Ui::TfMen ui;
  ui.setupUi(this);
  sim = ui.sim;
  nao = ui.nao;
  Label1 = ui.Label1;
  informa = ui.informa;
  para = ui.para;
  ok = ui.ok;
  exclama = ui.exclama;
  pergunta = ui.pergunta;
  Label3 = ui.Label3;
  // The face of a button behind everything; the style's own pictures.
  QPalette fundo = palette();
  fundo.setColor(QPalette::Window, fundo.color(QPalette::Button));
  setPalette(fundo);
  Letra(Label1, 12);
  Letra(Label3, 15);
  const std::pair<QAbstractButton*, QStyle::StandardPixmap> glifos[] = {
      {sim, QStyle::SP_DialogYesButton}, {nao, QStyle::SP_DialogNoButton}, {ok, QStyle::SP_DialogOkButton}};
  for (const auto& [botao, glifo] : glifos) botao->setIcon(style()->standardIcon(glifo));
  const std::pair<QLabel*, QStyle::StandardPixmap> figuras[] = {{informa, QStyle::SP_MessageBoxInformation},
                                                                {para, QStyle::SP_MessageBoxCritical},
                                                                {exclama, QStyle::SP_MessageBoxWarning},
                                                                {pergunta, QStyle::SP_MessageBoxQuestion}};
  for (const auto& [figura, icone] : figuras) figura->setPixmap(style()->standardIcon(icone).pixmap(32, 32));
  tFecAut = new QTimer(this);
  tFecAut->setObjectName(QStringLiteral("tFecAut"));
  tHabBot = new QTimer(this);
  tHabBot->setObjectName(QStringLiteral("tHabBot"));

  connect(sim, &QPushButton::clicked, this, [this] { SetModalResult(1); });
  connect(nao, &QPushButton::clicked, this, [this] { SetModalResult(2); });
  connect(ok, &QPushButton::clicked, this, [this] { SetModalResult(1); });
  connect(tFecAut, &QTimer::timeout, this, &TfMen::tFecAutTimer);
  connect(tHabBot, &QTimer::timeout, this, &TfMen::tHabBotTimer);

  KeyPreview = true;
  OnKeyDown = [this](TForm&, int& tecla, Qt::KeyboardModifiers) { FormKeyDown(tecla); };
  OnActivate = [this](TForm&) { FormActivate(); };
  InstalarCaixaAcessivel();
}

QString TfMen::Trocar(QString texto) { return texto.replace(QLatin1Char('|'), QLatin1Char('\n')); }

void TfMen::Iniciar(const QString& cabecalho, const QString& texto, int imagem, int botoes) {
  botoes_ = botoes;
  imagem_ = imagem;
  for (QWidget* w : std::initializer_list<QWidget*>{informa, para, exclama, pergunta, sim, nao, ok, Label1})
    w->hide();
  Label3->setText(cabecalho);
  Label3->adjustSize();
  Label1->setText(Trocar(texto));
  Label1->adjustSize();
}

void TfMen::Preparar(const QString& cabecalho, const QString& texto, int imagem, int botoes) {
  Iniciar(cabecalho, texto, imagem, botoes);
  AlargarPeloCabecalho();
  QuebrarTexto();
  AjustarAltura();
  CentralizarNaTela(*this);
  PosicionarCabecalho(true);
  Label1->show();
  PosicionarBotoes();
  MudaFundo();
  FocarBotaoPadrao();
}

void TfMen::PrepararBotoes(const QString& cabecalho, const QString& texto, int imagem,
                           const QList<int>& resultados, const QStringList& legendas, int segundosFechar,
                           int segundosHabilitar) {
  Iniciar(cabecalho, texto, imagem, 1);   // buttons 1: the box beeps by its picture
  const int n = static_cast<int>(resultados.size());
  if (width() < kLarguraBotao * n) resize(kLarguraBotao * (n + 1), height());
  QuebrarTexto();
  AjustarAlturaComBotoes();
  PosicionarCabecalho(true);
  Label1->show();
  const int vao = static_cast<quint16>((width() - kLarguraBotao * n) / (n + 1));
  for (int i = 0; i < n; ++i) {
    auto* b = new QPushButton(legendas.at(i), this);
    botoesChamador_ << b;
    b->setGeometry(vao * (i + 1) + kLarguraBotao * i, height() - kAlturaBotao - 10, kLarguraBotao, kAlturaBotao);
    b->setAutoDefault(true);
    b->setEnabled(segundosHabilitar == 0);
    const int resultado = resultados.at(i);
    connect(b, &QPushButton::clicked, this, [this, resultado] {
      respondida_ = true;
      SetModalResult(resultado);
    });
  }
  CentralizarNaTela(*this);
  if (segundosHabilitar != 0) {
    tHabBot->setInterval(segundosHabilitar * 1000);
    tHabBot->start();
  }
  if (segundosFechar != 0) {
    tFecAut->setInterval(segundosFechar * 1000);
    tFecAut->start();
  }
  MudaFundo();
  FocarBotaoPadrao();
}

void TfMen::PrepararCatalogo(const QString& cabecalho, const QString& texto, int imagem, int botoes, int ajuda,
                             bool semBorda) {
  setWindowFlag(Qt::FramelessWindowHint, semBorda);
  Iniciar(cabecalho, texto, imagem, botoes);
  ajuda_ = ajuda;
  CentralizarNaTela(*this);
  QuebrarTexto();
  AjustarAlturaComBotoes();
  PosicionarCabecalho(false);
  Label1->show();
  PosicionarBotoes();
  MudaFundo();
  FocarBotaoPadrao();
}

// The heading may widen the box so that 20 pixels stay right of it.
void TfMen::AlargarPeloCabecalho() {
  if (Direita(Label3) > width() - kMargem) resize(Direita(Label3) + kMargem, height());
}

// A message wider than the box wraps at its width and grows downwards.
void TfMen::QuebrarTexto() {
  if (Direita(Label1) <= width() - kMargem) return;
  const int largura = width() - Label1->x() - kMargem;
  Label1->setWordWrap(true);
  Label1->resize(largura, Label1->heightForWidth(largura));
}

// The standard box: a message taller than the room above the buttons grows
// the box (the message keeps its top); a shorter one is centred above them.
void TfMen::AjustarAltura() {
  const int base = Label1->y() + Label1->height();
  if (height() - ok->height() - 10 < base)
    resize(width(), base + kMargem + ok->height());
  else
    Label1->move(Label1->x(), (kTopoOk - Label1->height()) / 2);
}

// The boxes with the caller's buttons and of the catalogue: a message taller
// than the room above the buttons starts at the top of a taller box; a
// shorter one is centred above them.  This holds for a wrapped message too,
// so that none of its lines is pushed off the box.
void TfMen::AjustarAlturaComBotoes() {
  const int h = Label1->height();
  if (height() - ok->height() - 10 < h) {
    resize(width(), h + ok->height() + 25);
    Label1->move(Label1->x(), 5);
  } else {
    Label1->move(Label1->x(), (kTopoOk - h) / 2);
  }
}

void TfMen::PosicionarCabecalho(bool limitar) {
  int y = Label1->y() - 35;
  if (limitar) y = std::max(y, 5);
  Label3->move(Label3->x(), y);
}

void TfMen::PosicionarBotoes() {
  MoverBotoesParaBaixo();
  if (botoes_ == 1) {
    ok->move((width() - ok->width()) / 2, ok->y());
    ok->show();
  } else if (botoes_ == 2 || botoes_ == 3) {
    const int x = static_cast<quint16>((width() - sim->width() - nao->width() - 20) / 2);
    sim->move(x, sim->y());
    nao->move(x + sim->width() + 20, nao->y());
    sim->show();
    nao->show();
  }
}

void TfMen::MoverBotoesParaBaixo() {
  const int y = height() - ok->height() - 10;
  for (QPushButton* b : {sim, nao, ok}) b->move(b->x(), y);
}

void TfMen::MudaFundo() {
  QLabel* figuras[] = {para, pergunta, exclama, informa};
  for (int i = 0; i < 4; ++i) figuras[i]->setVisible(imagem_ == i + 1);
}

void TfMen::fecha() {
  SetModalResult(-1);
  Close();
}

void TfMen::tFecAutTimer() {
  respondida_ = true;
  SetModalResult(1);
}

void TfMen::tHabBotTimer() {
  for (QPushButton* b : findChildren<QPushButton*>()) b->setEnabled(true);
}

QPushButton* TfMen::BotaoPadrao() const {
  QPushButton* b = botoes_ == 1 ? ok : botoes_ == 2 ? sim : botoes_ == 3 ? nao : nullptr;
  return b && !b->isHidden() ? b : nullptr;
}

// The keys start on the default button; a box without one (the caller's
// buttons, a notice) holds them itself, so that Enter chooses nothing there.
void TfMen::FocarBotaoPadrao() {
  if (QPushButton* b = BotaoPadrao()) {
    b->setDefault(true);
    b->setFocus();
    return;
  }
  setFocusPolicy(Qt::StrongFocus);
  setFocus();
}

void TfMen::FocarBotaoDoChamador(int indice) {
  if (indice < 0 || indice >= botoesChamador_.size()) return;
  QPushButton* b = botoesChamador_.at(indice);
  setFocusPolicy(Qt::NoFocus);
  b->setDefault(true);
  b->setFocus();
}

void TfMen::FormActivate() {
  if (botoes_ != 0 && imagem_ >= 1 && imagem_ <= 4) Bipar();
}

void TfMen::FormKeyDown(int& tecla) {
  // A box with no button has a way out too: Enter and Space close it.
  const bool saidaSemBotao = botoes_ == 0 && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Space);
  if (tecla != Qt::Key_Escape && !saidaSemBotao) return;
  tecla = 0;
  if (nao->isVisible())
    nao->click();
  else
    Close();
}

void TfMen::resizeEvent(QResizeEvent* e) {
  TForm::resizeEvent(e);
  MoverBotoesParaBaixo();
}

void TfMen::mousePressEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  xIni = p.x();
  yIni = p.y();
  MoverJanela = true;
  arrastou_ = false;
}

void TfMen::mouseMoveEvent(QMouseEvent* e) {
  if (!(e->buttons() & Qt::LeftButton) || !MoverJanela) return;
  const QPoint cursor = e->globalPosition().toPoint();
  move(cursor.x() - xIni, cursor.y() - yIni);
  arrastou_ = true;
}

// A click on a box with no button closes it; a drag only moves it.
void TfMen::mouseReleaseEvent(QMouseEvent*) {
  const bool clique = MoverJanela && !arrastou_;
  MoverJanela = false;
  if (clique && botoes_ == 0) Close();
}
