#include "finance/receivables/relrec_cancelamento.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

bool EntradaDoUsuarioRelRec(QEvent::Type t) {
  switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::Close:
    case QEvent::ContextMenu:
      return true;
    default:
      return false;
  }
}

}  // namespace

EsperaCancelamentoRelRec::EsperaCancelamentoRelRec(QWidget* botao) : botao_(botao) {
  QCoreApplication::instance()->installEventFilter(this);
}

EsperaCancelamentoRelRec::~EsperaCancelamentoRelRec() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

void EsperaCancelamentoRelRec::Atender() { QCoreApplication::processEvents(); }

bool EsperaCancelamentoRelRec::eventFilter(QObject* receptor, QEvent* e) {
  if (!EntradaDoUsuarioRelRec(e->type()) || !receptor->isWidgetType()) return false;
  return receptor != botao_.data();
}
