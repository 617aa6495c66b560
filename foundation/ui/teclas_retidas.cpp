#include "foundation/ui/teclas_retidas.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

namespace {
struct Retencao {
  bool ativa = false;
  QPointer<QWidget> origem;    // the window the letter was typed in
  QPointer<QWidget> destino;   // the search box, once shown
  std::vector<std::unique_ptr<QKeyEvent>> fila;
};

Retencao& retencao() {
  static Retencao r;
  return r;
}

// The key as a key press (it may have reached the program only as its
// shortcut check).
std::unique_ptr<QKeyEvent> Copia(const QKeyEvent& e) {
  return std::make_unique<QKeyEvent>(QEvent::KeyPress, e.key(), e.modifiers(), e.nativeScanCode(), e.nativeVirtualKey(),
                                     e.nativeModifiers(), e.text(), e.isAutoRepeat(), e.count());
}

void Entregar(QWidget* destino, QKeyEvent& e) { QCoreApplication::sendEvent(destino, &e); }
}  // namespace

void ReterTeclasDaJanela(QWidget* origem) {
  Retencao& r = retencao();
  r = {};
  r.ativa = origem != nullptr;
  r.origem = origem ? origem->window() : nullptr;
}

void RecolherTeclasPendentes() {
  if (retencao().ativa && !retencao().destino) QCoreApplication::processEvents();
}

void EntregarTeclasRetidas(QWidget* destino) {
  Retencao& r = retencao();
  if (!r.ativa || r.destino || !destino) return;
  r.destino = destino;
  // Handing one on may run the search; a key held meanwhile joins the end.
  while (!r.fila.empty() && r.destino) {
    std::unique_ptr<QKeyEvent> e = std::move(r.fila.front());
    r.fila.erase(r.fila.begin());
    Entregar(r.destino, *e);
  }
}

void PararDeReterTeclas() { retencao() = {}; }

namespace {
// The look-up (or a box over it) is modal above the window the letter was
// typed in: that window takes no key press until the look-up has the focus.
bool OrigemBloqueada(const QWidget& origem) {
  const QWidget* modal = QApplication::activeModalWidget();
  return modal && modal->window() != &origem;
}

void Reter(Retencao& r, const QKeyEvent& e) {
  if (r.destino) Entregar(r.destino, *Copia(e));
  else r.fila.push_back(Copia(e));
}
}  // namespace

bool ReterTecla(QObject* receptor, QKeyEvent* evento) {
  Retencao& r = retencao();
  if (!r.ativa || !r.origem || !receptor || !receptor->isWidgetType()) return false;
  if (static_cast<QWidget*>(receptor)->window() != r.origem) return false;
  if (evento->type() == QEvent::ShortcutOverride) {
    // A key the windowing system still hands to the window of the letter
    // after the modal look-up is shown, but before it holds the focus, is
    // dropped without a key press: only its shortcut check reaches the
    // program, and that is where it is taken for the search.
    if (!OrigemBloqueada(*r.origem)) return false;
    Reter(r, *evento);
    evento->accept();
    return true;
  }
  Reter(r, *evento);
  return true;
}
