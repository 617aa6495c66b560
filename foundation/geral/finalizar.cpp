// The orderly stop of all database work and of every form before the
// program ends.  Nothing pending is posted: edits are cancelled and an open
// transaction is rolled back.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <vector>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/fim_programa.h"
#include "foundation/relogio.h"
#include "foundation/ui/form.h"

namespace {
// Each step is shown in the window's caption after a short pause, with the
// pending window messages run, so the user sees what the program is doing.
void Passo(QWidget* janela, const QString& legenda) {
  if (janela) janela->setWindowTitle(legenda);
  Relogio::Dormir(500);
  QCoreApplication::processEvents();
}

// A transaction of an operation still running on a timer may end by itself.
void AguardarTransacao() {
  for (int i = 0; i < 20 && Conexao && Conexao->InTransaction(); ++i) QCoreApplication::processEvents();
}

void CancelarEdicoes() {
  if (!Conexao) return;
  const std::vector<TDataSet*> dataSets = Conexao->DataSets();   // a cancel may change the list
  for (TDataSet* ds : dataSets) {
    if (ds->TipoDataSet() != TDataSet::Tipo::Tabela) continue;
    if (!ds->Editando()) continue;
    try {
      ds->Cancel();
    } catch (const std::exception&) {
      // The stop goes on: what was not cancelled is discarded with the
      // connection anyway.
    }
  }
}

void DesfazerTransacao() {
  if (Conexao && Conexao->InTransaction()) Conexao->Rollback();
}

// Every form, owners before the forms they own and each owner's forms in
// the order they were created: the order Qt keeps of the program's forms.
void ColetarFormularios(QObject* o, std::vector<QPointer<TForm>>& formularios) {
  if (auto* f = qobject_cast<TForm*>(o)) formularios.emplace_back(f);
  for (QObject* filho : o->children()) ColetarFormularios(filho, formularios);
}

std::vector<QPointer<TForm>> Formularios(QWidget* principal) {
  std::vector<QPointer<TForm>> formularios;
  if (principal) ColetarFormularios(principal, formularios);
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != principal && !w->parent()) ColetarFormularios(w, formularios);
  return formularios;
}

// A form owned by another form (not the main window) goes with its owner,
// which may keep it and free it itself (the sales form its sellers' panel
// form): freed on its own first, the owner would free it again.
bool DonoLiberaFormulario(const TForm* f, const QWidget* principal) {
  for (const QObject* o = f->parent(); o; o = o->parent())
    if (o != principal && qobject_cast<const TForm*>(o)) return true;
  return false;
}

// Every window inside the main window is hidden first, so that none is
// activated (its handlers run) while the others go; then, from the last
// form to the first, every form but the main window is hidden and freed.
// The forms are freed once control is back in the event loop (the caller
// may be a handler of one of them), or at once when the stop runs from the
// event loop itself (liberarJa): then they go while the connection their
// data sets hang on still lives.
void FecharTelas(QWidget* principal, bool liberarJa) {
  if (auto* form = qobject_cast<TForm*>(principal)) {
    // Its own close handler would log off and offer the login again.
    form->OnCloseQuery = nullptr;
    form->OnClose = nullptr;
  }
  if (QMdiArea* area = AreaMdi())
    for (QMdiSubWindow* sub : area->subWindowList()) sub->hide();
  const std::vector<QPointer<TForm>> formularios = Formularios(principal);
  for (auto it = formularios.rbegin(); it != formularios.rend(); ++it) {
    TForm* f = *it;
    if (!f || f == principal) continue;
    if (QMdiSubWindow* sub = f->SubJanela()) sub->hide();
    f->hide();
    if (!DonoLiberaFormulario(f, principal)) f->deleteLater();
  }
  if (liberarJa) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// A stop asked again while one runs (a form's own handler as it is freed)
// is the same stop.
bool& Finalizando() {
  static bool emCurso = false;
  return emCurso;
}

void Finalizar(QWidget* janelaPrincipal, bool liberarJa) {
  if (Finalizando()) return;
  Finalizando() = true;
  struct Fim { ~Fim() { Finalizando() = false; } } fim;
  Passo(janelaPrincipal, QStringLiteral("aguardar possivel transação valida"));
  AguardarTransacao();
  Passo(janelaPrincipal, QStringLiteral("cancelar possiveis operações incompletas"));
  CancelarEdicoes();
  Passo(janelaPrincipal, QStringLiteral("cancelar possível transação nao executada"));
  DesfazerTransacao();
  Passo(janelaPrincipal, QStringLiteral("fechar as telas"));
  FecharTelas(janelaPrincipal, liberarJa);
  delete Conexao;   // detaches every data set left; the server ends the session
  Conexao = nullptr;
  if (janelaPrincipal) janelaPrincipal->close();
  QCoreApplication::processEvents();
}

bool& FimPedido() {
  static bool pedido = false;
  return pedido;
}
}  // namespace

void FinalizarOperacoes(QWidget* janelaPrincipal) { Finalizar(janelaPrincipal, false); }

void PedirFimDoPrograma(QWidget* janelaPrincipal) {
  if (FimPedido()) return;
  FimPedido() = true;
  QTimer::singleShot(0, qApp, [principal = QPointer<QWidget>(janelaPrincipal)] {
    FimPedido() = false;
    if (Conexao) Finalizar(principal, true);
  });
}
