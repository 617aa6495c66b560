#include "foundation/geral/controle_campo_branco.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStackedWidget>
#include <QTabWidget>

#include "foundation/db/dataset.h"
#include "foundation/ui/datalink.h"

QWidget* ControleDoCampoEmBranco(const QString& campo) {
  if (campo.isEmpty() || !qApp) return nullptr;
  QWidget* achado = nullptr;
  for (QWidget* w : QApplication::allWidgets()) {
    const auto* controle = dynamic_cast<const TControleDeCampo*>(w);
    if (!controle || controle->DataField().compare(campo, Qt::CaseInsensitive) != 0) continue;
    const TDataSet* ds = controle->Link().DataSet();
    if (!ds || !ds->Editando()) continue;
    // Of a field's boxes the one shown wins; one on a tab not showing is
    // still found, and focusing it opens its tab.
    if (w->isVisible()) return w;
    if (!achado) achado = w;
  }
  return achado;
}

QString LegendaDoControleEmBranco(const QWidget* controle) {
  if (!controle) return {};
  for (const QLabel* l : controle->window()->findChildren<QLabel*>()) {
    if (l->buddy() != controle) continue;
    QString texto = l->text();
    texto.replace(QLatin1String("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
    texto = texto.trimmed();
    if (texto.endsWith(u':')) texto.chop(1);
    return texto.trimmed();
  }
  return {};
}

void FocarControleEmBranco(QWidget* controle) {
  if (!controle) return;
  // A box on a page not shown: its tab (or stacked page) is opened first.
  for (QWidget* filho = controle, *pai = controle->parentWidget(); pai; filho = pai, pai = pai->parentWidget()) {
    if (auto* pilha = qobject_cast<QStackedWidget*>(pai); pilha && pilha->indexOf(filho) >= 0) {
      if (auto* abas = qobject_cast<QTabWidget*>(pilha->parentWidget()))
        abas->setCurrentWidget(filho);
      else
        pilha->setCurrentWidget(filho);
    }
    if (auto* sub = qobject_cast<QMdiSubWindow*>(pai))
      if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
  }
  controle->window()->activateWindow();
  controle->setFocus(Qt::OtherFocusReason);
}
