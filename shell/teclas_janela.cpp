#include "shell/teclas_janela.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>

#include "foundation/ui/form.h"

namespace {
class TeclasJanela : public QObject {
public:
  TeclasJanela(QMainWindow& janela, std::function<void()> conferir)
      : QObject(&janela), conferir_(std::move(conferir)) {}

  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    auto* tecla = static_cast<QKeyEvent*>(e);
    const auto estado = tecla->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if (tecla->key() != Qt::Key_F3 || estado != (Qt::ControlModifier | Qt::ShiftModifier)) return false;
    // A key that climbed from a form's control is the form's.
    if (FormularioDe(QApplication::focusWidget())) return false;
    if (conferir_) conferir_();
    return true;
  }

private:
  std::function<void()> conferir_;
};
}  // namespace

void InstalarTeclasJanelaPrincipal(QMainWindow& janela, std::function<void()> conferir) {
  janela.installEventFilter(new TeclasJanela(janela, std::move(conferir)));
}
