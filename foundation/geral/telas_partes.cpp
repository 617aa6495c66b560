#include "foundation/geral/telas_partes.h"

#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <cstring>

#include "foundation/ui/conteudo_janela.h"

bool ClasseEntre(const QWidget* w, std::initializer_list<const char*> nomes) {
  if (!w) return false;
  const char* classe = w->metaObject()->className();
  for (const char* n : nomes)
    if (std::strcmp(classe, n) == 0) return true;
  return false;
}

bool EhRotulo(const QWidget* w) { return ClasseEntre(w, {"tNovoLabel", "QLabel"}); }
bool EhPainel(const QWidget* w) { return ClasseEntre(w, {"QFrame"}); }
bool EhCaixaRolagem(const QWidget* w) { return ClasseEntre(w, {"QScrollArea"}) && !PecaDaAcomodacao(*w); }

bool EhFolha(const QWidget* w) {
  const QWidget* pilha = w ? w->parentWidget() : nullptr;
  return qobject_cast<const QStackedWidget*>(pilha) && qobject_cast<const QTabWidget*>(pilha->parentWidget());
}

namespace {
// A scroll box of the design (one the program added to show a form whole
// is no part of it).
QScrollArea* CaixaDesenhada(QWidget* w) {
  auto* caixa = qobject_cast<QScrollArea*>(w);
  return caixa && !PecaDaAcomodacao(*caixa) ? caixa : nullptr;
}

// The controls a parent holds, with the program's own scroll areas and
// holders replaced by what they hold.
void JuntarFilhos(QWidget* area, QList<QWidget*>& filhos) {
  for (QWidget* w : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!PecaDaAcomodacao(*w)) {
      filhos << w;
    } else if (auto* s = qobject_cast<QScrollArea*>(w); s && s->widget()) {
      if (PecaDaAcomodacao(*s->widget()))
        JuntarFilhos(s->widget(), filhos);
      else
        filhos << s->widget();
    }
  }
}
}  // namespace

QWidget* PaiLogico(const QWidget* w) {
  QWidget* pai = w ? w->parentWidget() : nullptr;
  while (pai && PecaDaAcomodacao(*pai)) pai = pai->parentWidget();
  if (!pai) return nullptr;
  // contents widget -> viewport -> scroll area
  if (auto* caixa = CaixaDesenhada(pai->parentWidget() ? pai->parentWidget()->parentWidget() : nullptr))
    if (caixa->widget() == pai) return caixa;
  return pai;
}

QWidget* AreaFilhos(QWidget* paiLogico) {
  auto* caixa = CaixaDesenhada(paiLogico);
  if (!caixa) return paiLogico ? AreaDosControles(*paiLogico) : nullptr;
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
  QList<QWidget*> filhos;
  JuntarFilhos(AreaFilhos(paiLogico), filhos);
  return filhos;
}

QWidget* WidgetDoFormulario(QWidget& form, const QString& nome) {
  if (nome.compare(form.objectName(), Qt::CaseInsensitive) == 0) return &form;
  return form.findChild<QWidget*>(nome);
}
