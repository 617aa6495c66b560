#include "foundation/ui/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <stdexcept>

#include "foundation/componente.h"
#include "foundation/ui/conteudo_janela.h"
#include "foundation/ui/foco.h"
#include "foundation/ui/aplicacao.h"
#include "foundation/dialogos.h"

namespace {
QPointer<QMdiArea>& area() {
  static QPointer<QMdiArea> a;
  return a;
}

// Runs a hook; an exception goes to the error handler and gives false.
template <class F>
bool Proteger(F&& f) {
  try {
    f();
    return true;
  } catch (...) {
    Aplicacao::TratarExcecao(std::current_exception());
    return false;
  }
}

// Set while a replaced key is delivered, so that it is not previewed again.
bool entregandoSubstituta = false;
}  // namespace

QMdiArea* AreaMdi() { return area(); }
void DefinirAreaMdi(QMdiArea* a) { area() = a; }

TForm* FormularioDe(QObject* o) {
  for (; o; o = o->parent())
    if (auto* f = qobject_cast<TForm*>(o)) return f;
  return nullptr;
}

bool DentroDePopup(const QObject* o) {
  const auto* w = qobject_cast<const QWidget*>(o);
  return w && w->window()->windowType() == Qt::Popup;
}

void CentralizarNaTela(QWidget& janela) {
  const QScreen* tela = QGuiApplication::primaryScreen();
  if (!tela) return;
  const QRect r = tela->geometry();
  janela.move(r.x() + (r.width() - janela.width()) / 2, r.y() + (r.height() - janela.height()) / 2);
}

namespace {
// The main window, while it is on the screen.
const QWidget* JanelaPrincipalVisivel() {
  const QMdiArea* a = AreaMdi();
  const QWidget* principal = a ? a->window() : nullptr;
  return principal && principal->isVisible() ? principal : nullptr;
}

int Limitar(int inicio, int tamanho, int minimo, int espaco) {
  return std::max(minimo, std::min(inicio, minimo + espaco - tamanho));
}
}  // namespace

QRect AreaLivreJanelas(const QWidget& janela) {
  const QScreen* tela = janela.screen() ? janela.screen() : QGuiApplication::primaryScreen();
  if (!tela) return {};
  QRect livre = tela->availableGeometry();
  if (const auto* principal = qobject_cast<const QMainWindow*>(JanelaPrincipalVisivel()))
    if (const QWidget* barra = principal->menuWidget(); barra && barra->isVisible())
      livre.setTop(std::max(livre.top(), barra->mapToGlobal(QPoint(0, barra->height())).y()));
  return livre;
}

void PosicionarJanela(QWidget& janela) {
  const QRect livre = AreaLivreJanelas(janela);
  if (livre.isEmpty()) return;
  const QSize sobra = janela.frameGeometry().size() - livre.size();
  if (sobra.width() > 0 || sobra.height() > 0) janela.resize(janela.size() - sobra.expandedTo(QSize(0, 0)));
  const QSize moldura = janela.frameGeometry().size();
  QPoint canto = janela.frameGeometry().topLeft();
  if (!janela.testAttribute(Qt::WA_Moved)) {
    const QWidget* principal = JanelaPrincipalVisivel();
    const QPoint centro = principal ? principal->frameGeometry().center() : livre.center();
    canto = centro - QPoint(moldura.width() / 2, moldura.height() / 2);
  }
  janela.move(Limitar(canto.x(), moldura.width(), livre.left(), livre.width()),
              Limitar(canto.y(), moldura.height(), livre.top(), livre.height()));
}

void FecharComResultado(TForm& f, int resultado) {
  if (f.Modal())
    f.SetModalResult(resultado);
  else
    f.Close();
}

void MostrarAvulso(TForm* f, short& aberto) {
  f->setAttribute(Qt::WA_DeleteOnClose);
  f->setWindowFlag(Qt::WindowStaysOnTopHint);
  aberto = 1;
  QObject::connect(f, &QObject::destroyed, [&aberto] { aberto = 0; });
  AcomodarConteudo(*f);
  f->resize(TamanhoDoConteudo(*f));
  f->QWidget::show();
  PosicionarJanela(*f);
  // Opened by its key from anywhere: the keys go to it, as to any window
  // that opens (with no window manager to hand them over, nothing else does).
  f->raise();
  f->activateWindow();
  FocarAoAbrir(*f);
}

TForm::TForm(QWidget* dono) : QWidget(dono, Qt::Window) {}

TForm::~TForm() {
  for (const QMetaObject::Connection& c : foco_) disconnect(c);
  if (sub_) sub_->deleteLater();
}

void TForm::SeguirFoco(std::function<void(QWidget*, QWidget*)> aoMudar) {
  foco_.push_back(connect(qApp, &QApplication::focusChanged, this, std::move(aoMudar)));
}

QMdiSubWindow* TForm::SubJanela() const { return sub_; }

int TForm::Tag() const { return ::Tag(this); }
void TForm::SetTag(int t) { ::SetTag(this, t); }

void TForm::Show() {
  if (AreaMdi()) {
    ShowMdi(AreaMdi());
    return;
  }
  if (!isVisible()) AcomodarConteudo(*this);
  show();
  raise();
  activateWindow();
  FocarAoAbrir(*this);
}

namespace {
// What the form's parts ask for, whatever its present size.
QSize PedidoDoConteudo(const QWidget& form) {
  QSize pedido(0, 0);
  // Scroll areas ask for little; their content may need more.
  if (form.sizeHint().isValid()) pedido = pedido.expandedTo(form.sizeHint() + FaltaNasRolagens(form));
  if (form.minimumSizeHint().isValid()) pedido = pedido.expandedTo(form.minimumSizeHint());
  return pedido;
}

bool PedidoCresceu(QSize antes, const QWidget& form) {
  const QSize agora = PedidoDoConteudo(form);
  return agora.width() > antes.width() || agora.height() > antes.height();
}
}  // namespace

QSize TamanhoDoConteudo(const QWidget& form) { return form.size().expandedTo(PedidoDoConteudo(form)); }

namespace {
// One rule for every MDI form's first show: a form that asks to be
// maximised, or does not fit the area at its size, opens maximised;
// otherwise it opens at its size at the area's top-left corner.
QSize TamanhoNaArea(const QWidget& form, const QMdiSubWindow& sub) {
  QSize desejado = TamanhoDoConteudo(form);
  const QMargins moldura = sub.contentsMargins();
  desejado += QSize(moldura.left() + moldura.right(), moldura.top() + moldura.bottom());
  desejado.rheight() += sub.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &sub);
  return desejado;
}

bool CabeNaArea(QSize tamanho, const QMdiArea& a) {
  const QSize espaco = a.viewport()->size();
  return tamanho.width() <= espaco.width() && tamanho.height() <= espaco.height();
}

void AjustarNaArea(const QWidget& form, QMdiSubWindow& sub, const QMdiArea& a) {
  const QSize desejado = TamanhoNaArea(form, sub);
  if ((form.windowState() & Qt::WindowMaximized) || !CabeNaArea(desejado, a)) {
    sub.showMaximized();
    return;
  }
  sub.resize(desejado);
  sub.move(0, 0);
  sub.show();
}

// Content the form made as it showed (its OnShow) may need more room than
// the size it opened with: the sub-window grows to it, or takes the area.
// A size the form restored there (the user's) stays when the content asks
// for no more than before.
void CrescerNaArea(const QWidget& form, QMdiSubWindow& sub, const QMdiArea& a, QSize pedidoAntes) {
  if (sub.isMaximized() || !PedidoCresceu(pedidoAntes, form)) return;
  const QSize desejado = TamanhoNaArea(form, sub);
  if (!CabeNaArea(desejado, a))
    sub.showMaximized();
  else if (desejado.width() > sub.width() || desejado.height() > sub.height())
    sub.resize(sub.size().expandedTo(desejado));
}
}  // namespace

void TForm::ShowMdi(QMdiArea* a) {
  if (modal_) throw std::logic_error("TForm::ShowMdi: o formulário está aberto de modo modal");
  const bool primeira = !sub_;
  if (primeira) {
    sub_ = new QMdiSubWindow;
    sub_->setWidget(this);
    a->addSubWindow(sub_);
    // A maximised form does not make every form activated after it maximised.
    a->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    connect(a, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
      if (w && w == sub_) Ativar();
    });
  }
  // The rule first: what the form restores on showing (a saved size) wins.
  QSize pedido;
  if (primeira) {
    AcomodarConteudo(*this);
    AjustarNaArea(*this, *sub_, *a);
    pedido = PedidoDoConteudo(*this);
  }
  show();
  sub_->show();
  if (primeira) {
    AcomodarConteudo(*this);
    CrescerNaArea(*this, *sub_, *a, pedido);
  }
  a->setActiveSubWindow(sub_);
  FocarAoAbrir(*this);
}


int TForm::ShowModal() {
  if (modal_ || sub_ || isVisible())
    throw std::logic_error("TForm::ShowModal: o formulário já está visível");
  modal_ = true;
  modalResult_ = mrNone;
  setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
  setWindowModality(Qt::ApplicationModal);
  // A modal form opens at least at the size its parts ask for, as an MDI
  // form does; never larger than the room below the main menu, its frame
  // included (known once it is shown), and inside that room.
  // One that asks to be maximised takes the whole room instead.
  // A form may ask for it in its OnShow, so the request is read again
  // once it is shown.
  const QSize livre = AreaLivreJanelas(*this).size();
  const auto maximizada = [this] { return bool(windowState() & Qt::WindowMaximized); };
  const auto tomarArea = [&] {
    setWindowState(windowState() & ~Qt::WindowMaximized);
    resize(livre);
  };
  const bool pediuAntes = maximizada();
  if (pediuAntes) setWindowState(windowState() & ~Qt::WindowMaximized);
  AcomodarConteudo(*this);
  if (pediuAntes)
    resize(livre);
  else
    resize(size().expandedTo(TamanhoDoConteudo(*this)).boundedTo(livre));
  const QSize pedido = PedidoDoConteudo(*this);
  // Placed before it shows as well: a form that asks something in its
  // OnShow is already on screen, where it belongs, while the question waits.
  PosicionarJanela(*this);
  show();
  AcomodarConteudo(*this);   // content made as it showed (its OnShow)
  if (maximizada())
    tomarArea();
  else if (!pediuAntes && PedidoCresceu(pedido, *this))
    resize(size().expandedTo(TamanhoDoConteudo(*this)).boundedTo(livre));
  PosicionarJanela(*this);
  FocarAoAbrir(*this);
  const int r = DialogosAtuais().ExecutarModal(*this);
  if (modal_) {                  // the seam answered and left the form open
    SetModalResult(r != mrNone ? r : int(mrCancel));
    if (modal_) {                // the form refused to close: it goes anyway
      modal_ = false;
      hide();
    }
  }
  setWindowModality(Qt::NonModal);
  return modalResult_;
}

bool TForm::Close() {
  porPrograma_ = true;
  const bool fechou = sub_ ? sub_->close() : close();
  porPrograma_ = false;
  return fechou;
}

void TForm::SetModalResult(int r) {
  modalResult_ = r;
  if (modal_ && r != mrNone && !Close()) modalResult_ = mrNone;
}

void TForm::closeEvent(QCloseEvent* e) {
  if (Fechar()) {
    e->accept();
    emit fechado();
  } else {
    e->ignore();
  }
}

bool TForm::Fechar() {
  pessoaFechou_ = !porPrograma_;
  bool pode = true;
  TCloseAction acao = TCloseAction::caHide;
  const bool ok = Proteger([&] {
    if (OnCloseQuery) pode = OnCloseQuery(*this);
    if (pode && OnClose) OnClose(*this, acao);
  });
  if (!ok || !pode || acao == TCloseAction::caNone) return false;
  if (modal_) {
    modal_ = false;
    if (modalResult_ == mrNone) modalResult_ = mrCancel;
    return true;                 // the caller of ShowModal owns the form
  }
  if (sub_) {
    sub_->hide();
    if (acao == TCloseAction::caFree) sub_->deleteLater();
  } else if (acao == TCloseAction::caFree) {
    deleteLater();
  }
  return true;
}

void TForm::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!e->spontaneous() && OnShow) Proteger([this] { OnShow(*this); });
}

bool TForm::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && isWindow()) Ativar();
  return QWidget::event(e);
}

void TForm::Ativar() {
  if (OnActivate) Proteger([this] { OnActivate(*this); });
}

bool TForm::PreverTecla(QObject* receptor, QKeyEvent* evento) {
  if (entregandoSubstituta || DentroDePopup(receptor)) return false;
  TForm* f = FormularioDe(receptor);
  if (!f || !f->KeyPreview) return false;
  if (f->OnKeyDown) {
    int tecla = evento->key();
    f->OnKeyDown(*f, tecla, evento->modifiers());
    if (tecla == 0) return true;
  }
  if (!f->OnKeyPress || evento->text().isEmpty()) return false;
  const QChar original = evento->text().at(0);
  QChar c = original;
  f->OnKeyPress(*f, c);
  if (c.isNull()) return true;
  if (c == original) return false;
  QKeyEvent substituta(evento->type(), evento->key(), evento->modifiers(), QString(c),
                       evento->isAutoRepeat(), evento->count());
  entregandoSubstituta = true;
  struct Fim { ~Fim() { entregandoSubstituta = false; } } fim;
  QApplication::sendEvent(receptor, &substituta);
  return true;
}
