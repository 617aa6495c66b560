#include "sales/order/eventos_campo.h"

#include <QEvent>
#include <QFocusEvent>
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

// The user enters a field by moving to it from another one.  The focus it
// loses while its window is inactive (a dialog it opened, another window,
// a menu) and gets back when the window is active again is no entering: an
// entry that opens a dialog would open it again as soon as it closed.
class EntradaCampo : public QObject {
public:
  EntradaCampo(QWidget* campo, std::function<void()> aoEntrar) : QObject(campo), aoEntrar_(std::move(aoEntrar)) {
    campo->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() == QEvent::FocusIn) {
      if (!dentro_) {
        dentro_ = true;
        aoEntrar_();
      }
    } else if (evento->type() == QEvent::FocusOut) {
      const Qt::FocusReason razao = static_cast<QFocusEvent*>(evento)->reason();
      dentro_ = razao == Qt::ActiveWindowFocusReason || razao == Qt::PopupFocusReason;
    }
    return false;
  }

private:
  std::function<void()> aoEntrar_;
  bool dentro_ = false;
};
}  // namespace

void AoEntrarCampo(QWidget* campo, std::function<void()> aoEntrar) { new EntradaCampo(campo, std::move(aoEntrar)); }

void AoSairCampo(QWidget* campo, std::function<bool()> aoSair) {
  new FiltroFocoCampo(campo, QEvent::FocusOut, std::move(aoSair));
}
