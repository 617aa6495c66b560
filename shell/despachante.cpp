#include "shell/despachante.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QApplication>
#include <QPointer>
#include <QTimer>

#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/pesquisar_tabela.h"
#include "foundation/mensagem.h"
#include "foundation/ui/foco.h"
#include "foundation/ui/form.h"

namespace {
QPointer<Despachante>& atual() {
  static QPointer<Despachante> d;
  return d;
}

// The generic lookup is open: new forms are modal until it closes.

TForm* JaAberto(const QString& classe) {
  for (TForm* f : FormulariosDaAplicacao())
    if (f->metaObject()->superClass() == &TForm::staticMetaObject &&
        NomeClasse(f).compare(classe, Qt::CaseInsensitive) == 0)
      return f;
  return nullptr;
}

// The form of the item is already there (behind others, minimised or
// hidden by its close): it comes to the front as it is.
TForm* TrazerParaFrente(TForm* f) {
  if (f->Modal()) return f;   // a modal form is in front already
  if (QMdiSubWindow* sub = f->SubJanela(); sub && sub->isMinimized()) sub->showNormal();
  f->Show();
  return f;
}

constexpr int MaxChave = 100;   // the longest permission key
}  // namespace

Despachante::Despachante(QMainWindow& janela) : QObject(&janela), janela_(janela) {
  atual() = this;
  if (QMdiArea* area = AreaMdi()) {
    connect(area, &QMdiArea::subWindowActivated, this, &Despachante::DevolverMenuSemFilhas);
    // Queued: the area changes its active window while the closing one is
    // still being hidden, and the focus it keeps then is on that window.
    connect(area, &QMdiArea::subWindowActivated, this, &Despachante::DevolverFoco, Qt::QueuedConnection);
  }
  // The keys left on nothing (the focused control gone, hidden or disabled
  // under them) or the main window active again (after a login, after a
  // dialog closed) with nothing of its own holding them: they come back to
  // something a user can act on.  Queued: the toolkit settles the focus first.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* agora) {
    if (!agora) QTimer::singleShot(0, this, &Despachante::DevolverFoco);
  });
  janela_.installEventFilter(this);
}

bool Despachante::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == &janela_ && evento->type() == QEvent::WindowActivate)
    QTimer::singleShot(0, this, &Despachante::DevolverFoco);
  return QObject::eventFilter(objeto, evento);
}

Despachante::~Despachante() {
  if (atual() == this) atual() = nullptr;
}

TForm* Despachante::abreForm(const QString& classe) {
  const bool modal = BuscaAberta();
  if (!VerificarAcesso(classe.mid(1, MaxChave), true)) return nullptr;
  if (TForm* aberto = JaAberto(classe)) return TrazerParaFrente(aberto);
  TForm* f = CriarFormulario(classe);
  if (!f) return nullptr;
  if (f->property("AberturaRecusada").toBool()) {   // it said why
    f->deleteLater();
    return nullptr;
  }
  if (modal) {
    struct Liberar {
      TForm* f;
      ~Liberar() { f->deleteLater(); }
    } liberar{f};
    f->ShowModal();
    return f;
  }
  f->Show();
  return f;
}

bool HaJanelaFilhaAberta(const QMdiArea* area) {
  if (!area) return false;
  for (QMdiSubWindow* s : area->subWindowList())
    if (!s->isHidden()) return true;
  return false;
}

void Despachante::DevolverMenuSemFilhas() {
  QWidget* menu = janela_.menuWidget();
  if (menu && menu->isHidden() && !HaJanelaFilhaAberta(AreaMdi())) menu->show();
}

namespace {
// The keys are on a control a user can reach: shown, enabled, taking the focus.
bool FocoUtil(const QWidget* f) { return f && f->isVisible() && f->isEnabled() && f->focusPolicy() != Qt::NoFocus; }
}  // namespace

void Despachante::DevolverFoco() {
  // A dialog or another top-level window holds the keys: not the area's business.
  if (QApplication::activeModalWidget()) return;
  QWidget* ativa = QApplication::activeWindow();
  if (ativa && ativa != &janela_) return;
  QWidget* foco = QApplication::focusWidget();
  if (FocoUtil(foco) && foco->window() == &janela_) return;
  QMdiArea* area = AreaMdi();
  if (QMdiSubWindow* sub = area ? area->activeSubWindow() : nullptr; sub && sub->isVisible() && sub->widget()) {
    FocarAoAbrir(*sub->widget());
    return;
  }
  FocarAoAbrir(janela_);
}

Despachante* DespachanteAtual() { return atual(); }

TForm* abreForm(const QString& classe) {
  Despachante* d = DespachanteAtual();
  return d ? d->abreForm(classe) : nullptr;
}

void Usurios1Click() {
  if (!VerificarAcesso(QStringLiteral("cadusu"), true)) return;
  TForm* f = CriarFormulario(QStringLiteral("TcadUsu"));
  if (!f) return;
  struct Liberar {
    TForm* f;
    ~Liberar() { delete f; }
  } liberar{f};
  f->ShowModal();
  ReabrirAcessos();
}
