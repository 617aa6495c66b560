#include "shell/despachante.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/pesquisar_tabela.h"
#include "foundation/mensagem.h"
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
  if (QMdiArea* area = AreaMdi())
    connect(area, &QMdiArea::subWindowActivated, this, &Despachante::DevolverMenuSemFilhas);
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
