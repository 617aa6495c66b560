#include "foundation/geral/telas_partes.h"

#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <cstring>

bool ClasseEntre(const QWidget* w, std::initializer_list<const char*> nomes) {
  if (!w) return false;
  const char* classe = w->metaObject()->className();
  for (const char* n : nomes)
    if (std::strcmp(classe, n) == 0) return true;
  return false;
}

bool EhRotulo(const QWidget* w) { return ClasseEntre(w, {"tNovoLabel", "QLabel"}); }
bool EhPainel(const QWidget* w) { return ClasseEntre(w, {"QFrame"}); }
bool EhCaixaRolagem(const QWidget* w) { return ClasseEntre(w, {"QScrollArea"}); }

bool EhFolha(const QWidget* w) {
  const QWidget* pilha = w ? w->parentWidget() : nullptr;
  return qobject_cast<const QStackedWidget*>(pilha) && qobject_cast<const QTabWidget*>(pilha->parentWidget());
}

QWidget* PaiLogico(const QWidget* w) {
  QWidget* pai = w ? w->parentWidget() : nullptr;
  if (!pai) return nullptr;
  // contents widget -> viewport -> scroll area
  if (auto* caixa = qobject_cast<QScrollArea*>(pai->parentWidget() ? pai->parentWidget()->parentWidget() : nullptr))
    if (caixa->widget() == pai) return caixa;
  return pai;
}

QWidget* AreaFilhos(QWidget* paiLogico) {
  auto* caixa = qobject_cast<QScrollArea*>(paiLogico);
  if (!caixa) return paiLogico;
  if (!caixa->widget()) {
    auto* conteudo = new QWidget;
    conteudo->resize(2000, 2000);
    caixa->setWidget(conteudo);
  }
  return caixa->widget();
}

void MudarPai(QWidget& w, QWidget& paiLogico) {
  QWidget* area = AreaFilhos(&paiLogico);
  if (w.parentWidget() == area) return;
  const QRect g = w.geometry();
  const bool visivel = !w.isHidden();
  w.setParent(area);
  w.setGeometry(g);
  if (visivel) w.show();
}

QList<QWidget*> FilhosLogicos(QWidget* paiLogico) {
  if (auto* paginas = qobject_cast<QTabWidget*>(paiLogico)) {
    QList<QWidget*> folhas;
    for (int i = 0; i < paginas->count(); ++i) folhas << paginas->widget(i);
    return folhas;
  }
  return AreaFilhos(paiLogico)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

QWidget* WidgetDoFormulario(QWidget& form, const QString& nome) {
  if (nome.compare(form.objectName(), Qt::CaseInsensitive) == 0) return &form;
  return form.findChild<QWidget*>(nome);
}
