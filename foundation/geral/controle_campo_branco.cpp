#include "foundation/geral/controle_campo_branco.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStackedWidget>
#include <QTabWidget>

#include "foundation/db/dataset.h"
#include "foundation/geral/exibicao_lista.h"
#include "foundation/ui/datalink.h"
#include "foundation/ui/form.h"

namespace {
// Of the boxes of the field that aceita takes, the one shown wins; one on a
// tab not showing is still found, and focusing it opens its tab.
template <class Aceita>
QWidget* CaixaDoCampo(const QString& campo, Aceita&& aceita) {
  QWidget* achado = nullptr;
  for (QWidget* w : QApplication::allWidgets()) {
    const auto* controle = dynamic_cast<const TControleDeCampo*>(w);
    if (!controle || controle->DataField().compare(campo, Qt::CaseInsensitive) != 0) continue;
    const TDataSet* ds = controle->Link().DataSet();
    if (!ds || !aceita(*ds, w)) continue;
    if (w->isVisible()) return w;
    if (!achado) achado = w;
  }
  return achado;
}
}  // namespace

QWidget* ControleDoCampoEmBranco(const QString& campo, const TDataSet* recusou) {
  if (campo.isEmpty() || !qApp) return nullptr;
  if (!recusou) return CaixaDoCampo(campo, [](const TDataSet& ds, QWidget*) { return ds.Editando(); });
  if (QWidget* proprio = CaixaDoCampo(campo, [recusou](const TDataSet& ds, QWidget*) { return &ds == recusou; }))
    return proprio;
  // A box of the record's own window bound to another of its data sets in
  // edit; never one of another window, whose record did not refuse.
  const TForm* janela = FormularioDe(const_cast<TDataSet*>(recusou));
  if (!janela) return nullptr;
  return CaixaDoCampo(campo, [janela](const TDataSet& ds, QWidget* w) {
    return ds.Editando() && FormularioDe(w) == janela;
  });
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
  MostrarPainelDaLista(*controle);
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
