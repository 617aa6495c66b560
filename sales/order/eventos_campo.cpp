#include "sales/order/eventos_campo.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {
class FiltroFocoCampo : public QObject {
public:
  FiltroFocoCampo(QWidget* campo, QEvent::Type tipo, std::function<bool()> acao)
      : QObject(campo), tipo_(tipo), acao_(std::move(acao)) {
    campo->installEventFilter(this);
  }
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == tipo_ && !acao_() && tipo_ == QEvent::FocusOut) {
      auto* campo = static_cast<QWidget*>(objeto);
      QTimer::singleShot(0, campo, [campo] { campo->setFocus(); });
    }
    return false;
  }

private:
  QEvent::Type tipo_;
  std::function<bool()> acao_;
};
}  // namespace

void AoEntrarCampo(QWidget* campo, std::function<void()> aoEntrar) {
  new FiltroFocoCampo(campo, QEvent::FocusIn, [f = std::move(aoEntrar)] {
    f();
    return true;
  });
}

void AoSairCampo(QWidget* campo, std::function<bool()> aoSair) {
  new FiltroFocoCampo(campo, QEvent::FocusOut, std::move(aoSair));
}
