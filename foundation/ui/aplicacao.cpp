#include "foundation/ui/aplicacao.h"

#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QPointer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/dialogos.h"
#include "foundation/ui/atalhos_janela.h"
#include "foundation/ui/caixas_nome.h"
#include "foundation/ui/datalink.h"
#include "foundation/ui/dialogos_qt.h"
#include "foundation/ui/digitacao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/nomes_acessiveis.h"
#include "foundation/ui/teclas_retidas.h"

namespace {
Aplicacao::Tratador& tratador() {
  static Aplicacao::Tratador t;
  return t;
}

bool silencioso(std::exception_ptr e) {
  try {
    std::rethrow_exception(e);
  } catch (const tMeuErro& m) {
    return m.Silencioso();
  } catch (...) {
    return false;
  }
}
// The records of the form itself (not of a form it owns) in insert or edit,
// whether the form edits through a table or through a query.
std::vector<TDataSet*> EdicoesDoFormulario(TForm& f) {
  std::vector<TDataSet*> edicoes;
  for (TDataSet* ds : f.findChildren<TDataSet*>())
    if (ds->Editando() && FormularioDe(ds) == &f) edicoes.push_back(ds);
  return edicoes;
}

// A record the person changed: a field set since it went into insert or
// edit (the defaults its handlers set are no change), or a box of it holding
// text typed and not yet written to its field.
bool RegistroAlterado(TForm& f, const TDataSet& ds) {
  if (ds.AlteradoAposInicio()) return true;
  for (const TFieldDataLink* l : f.findChildren<TFieldDataLink*>())
    if (l->Modified() && l->DataSet() == &ds) return true;
  return false;
}

// Escape leaves what was typed only when the person says so: a changed
// record in insert or edit is then cancelled (closing would post it), typed
// boxes are dropped with the window.  A record a dialog put in edit as it
// opened, and left untouched, is no work: it is cancelled without a
// question.  False: the window stays as it is.
bool DescartarAoSairPorEsc(TForm& f) {
  const QPointer<TForm> vivo(&f);           // the question runs an event loop of its own
  const std::vector<TDataSet*> edicoes = EdicoesDoFormulario(f);
  const bool alterado = std::any_of(edicoes.begin(), edicoes.end(), [&f](const TDataSet* ds) { return RegistroAlterado(f, *ds); });
  if (!(alterado ? PerguntarDescarte(f) : DescartarDigitacao(f)) || !vivo) return false;
  // Details first (made after their masters): a master's cancel moves its
  // details, which must not post what is being discarded.
  const std::vector<TDataSet*> descartar = EdicoesDoFormulario(f);
  for (auto ds = descartar.rbegin(); ds != descartar.rend(); ++ds)
    if ((*ds)->Editando()) (*ds)->Cancel();
  return vivo && EdicoesDoFormulario(f).empty();
}

void FecharPorEsc(QObject* receptor, const QKeyEvent& e) {
  if (e.key() != Qt::Key_Escape || e.modifiers() != Qt::NoModifier || e.isAccepted()) return;
  if (DentroDePopup(receptor)) return;   // it closed the menu or list, not the window
  TForm* f = FormularioDe(receptor);
  if (!f || !f->isVisible()) return;
  // The main window is left by "Sair", never by a stray Escape.
  if (QMdiArea* area = AreaMdi(); area && area->window() == f) return;
  if (!DescartarAoSairPorEsc(*f)) return;
  // The person's own close, as the window's close button.
  if (QMdiSubWindow* sub = f->SubJanela())
    sub->close();
  else
    f->close();
}
// Alt with a letter or a digit names a command (a menu, a button, a
// caption's box): one that no command took is no character, neither typed
// into a box nor handed to a form's key handler or a list's search.
bool AltComLetra(const QKeyEvent& e) {
  const Qt::KeyboardModifiers mod = e.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  return mod == Qt::AltModifier && !e.text().isEmpty() && e.text().at(0).isLetterOrNumber();
}

// Space chooses the highlighted item of an open menu, as Enter does (the
// platform's style leaves it to Enter alone).
bool EspacoNoMenu(QObject* receptor, const QKeyEvent& e) {
  auto* menu = qobject_cast<QMenu*>(receptor);
  if (!menu || e.key() != Qt::Key_Space || e.modifiers() != Qt::NoModifier) return false;
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(menu, &enter);
  return true;
}

// Tab leaves a memo as it leaves every other box: a person walking a form by
// the keyboard is never held in a text that takes the key as a character.
void MemoSaiComTab(QObject* receptor) {
  if (auto* memo = qobject_cast<QPlainTextEdit*>(receptor))
    memo->setTabChangesFocus(true);
  else if (auto* texto = qobject_cast<QTextEdit*>(receptor))
    texto->setTabChangesFocus(true);
}
}  // namespace

Aplicacao::Aplicacao(int& argc, char** argv) : QApplication(argc, argv) {
  static DialogosQt qt;
  DefinirDialogosPadrao(&qt);
  InstalarNomesAcessiveis();
  InstalarAtalhosDaJanela();
  InstalarVigiaDigitacao();
}

bool Aplicacao::notify(QObject* receiver, QEvent* event) {
  try {
    if (event->type() == QEvent::Polish) MemoSaiComTab(receiver);
    AjustarCaixaDeNome(receiver, *event);
    if (event->type() == QEvent::ShortcutOverride && ReterTecla(receiver, static_cast<QKeyEvent*>(event)))
      return true;
    if (event->type() != QEvent::KeyPress) return QApplication::notify(receiver, event);
    auto* tecla = static_cast<QKeyEvent*>(event);
    if (ReterTecla(receiver, tecla)) return true;
    if (AltComLetra(*tecla)) {
      QKeyEvent semTexto(tecla->type(), tecla->key(), tecla->modifiers(), tecla->nativeScanCode(),
                         tecla->nativeVirtualKey(), tecla->nativeModifiers(), QString(), tecla->isAutoRepeat(),
                         tecla->count());
      const bool entregue = notify(receiver, &semTexto);
      tecla->setAccepted(semTexto.isAccepted());
      return entregue;
    }
    if (EspacoNoMenu(receiver, *tecla)) return true;
    if (TForm::PreverTecla(receiver, tecla)) return true;
    const QPointer<QObject> vivo(receiver);   // a handler may free it
    const bool entregue = QApplication::notify(receiver, event);
    if (vivo) FecharPorEsc(receiver, *tecla);
    return entregue;
  } catch (...) {
    TratarExcecao(std::current_exception());
  }
  return false;
}

void Aplicacao::InstalarTratador(Tratador t) { tratador() = std::move(t); }

bool Aplicacao::ExecutarComando(const std::function<void()>& comando) {
  try {
    comando();
    return true;
  } catch (...) {
    TratarExcecao(std::current_exception());
    return false;
  }
}

void Aplicacao::TratarExcecao(std::exception_ptr e) {
  if (!e || silencioso(e)) return;
  if (tratador()) {
    tratador()(e);
    return;
  }
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& x) {
    std::fprintf(stderr, "Erro: %s\n", x.what());
  } catch (...) {
    std::fprintf(stderr, "Erro desconhecido\n");
  }
}
