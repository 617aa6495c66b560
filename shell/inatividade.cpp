#include "shell/inatividade.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "foundation/db/dataset.h"
#include "foundation/mensagem.h"
#include "foundation/ui/componentes.h"
#include "foundation/ui/form.h"

namespace {
// The MDI child created last is the customer-order form.
bool UltimoFormularioEPedido() {
  QMdiArea* area = AreaMdi();
  if (!area) return false;
  QWidget* ultimo = nullptr;
  for (QMdiSubWindow* s : area->subWindowList(QMdiArea::CreationOrder))
    if (!s->isHidden() && s->widget()) ultimo = s->widget();  // a closed one waits to be freed
  return ultimo && QString::fromLatin1(ultimo->metaObject()->className())
             .compare(QLatin1String("tcadPed"), Qt::CaseInsensitive) == 0;
}

void CancelarEdicoes(TForm& form) {
  for (QObject* c : Componentes(&form)) {
    auto* ds = qobject_cast<TDataSet*>(c);
    if (ds && ds->Editando()) ds->Cancel();
  }
}
}  // namespace

bool ContaComoAtividade(QEvent::Type tipo) {
  switch (tipo) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
      return true;
    default:
      return false;
  }
}

void CancelarEdicoesPendentes() {
  for (QWidget* w : QApplication::allWidgets())
    if (auto* f = qobject_cast<TForm*>(w)) CancelarEdicoes(*f);
}

void tFecTelTimer(QMainWindow& janela) {
  if (!UltimoFormularioEPedido()) return;
  const int r = ExibirMensagemBotoes(QStringLiteral("Sistema Inativo"),
                                     QStringLiteral("O sistema está inativo por muito tempo, o que deseja fazer:"), 2,
                                     {1, 2}, {QStringLiteral("Fechar"), QStringLiteral("Continuar")}, 10);
  if (r != 1) return;   // "Continuar", or a person closed the question
  CancelarEdicoesPendentes();
  janela.close();
}
