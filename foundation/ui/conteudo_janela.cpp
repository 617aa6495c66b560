#include "foundation/ui/conteudo_janela.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTableView>
#include <algorithm>
#include <map>

#include "foundation/ui/titulos_grade.h"

namespace {
constexpr int kMargemPainelPixel = 8;   // room right of and below a panel's last control
const char* const kPosicaoSalva = "PosicaoSalvaUsuario";
const char* const kPecaAcomodacao = "PecaDaAcomodacao";
const char* const kConteudo = "Conteudo";   // the name of a form's own scroll area

QString NomeDaRolagem(const QString& painel) { return QStringLiteral("qt_sb") + painel; }

bool PosicaoSalva(const QWidget* w) { return w->property(kPosicaoSalva).toBool(); }

bool NoLayout(const QLayout* l, const QWidget* w) {
  if (!l) return false;
  if (l->menuBar() == w) return true;
  for (int i = 0; i < l->count(); ++i) {
    QLayoutItem* item = l->itemAt(i);
    if (item->widget() == w || (item->layout() && NoLayout(item->layout(), w))) return true;
  }
  return false;
}

// The children a panel holds at pixel positions.
QList<QWidget*> FilhosPorPixel(const QWidget& painel) {
  QList<QWidget*> filhos;
  for (QWidget* w : painel.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!w->isWindow() && !NoLayout(painel.layout(), w)) filhos << w;
  return filhos;
}

// Panels of the designer's own kinds: Qt's composite controls (a scroll
// area's viewport, a combo box, a splitter) place their parts themselves,
// and a panel with a layout is laid out by it.
bool PainelDesenhado(const QWidget& w, const QWidget& form) {
  if (&w == &form) return true;
  if (w.layout() && w.layout()->count() > 0) return false;
  const char* classe = w.metaObject()->className();
  if (qstrcmp(classe, "QWidget") != 0 && qstrcmp(classe, "QFrame") != 0 && qstrcmp(classe, "QGroupBox") != 0)
    return false;
  for (const QWidget* p = w.parentWidget(); p && p != &form; p = p->parentWidget())
    if (qobject_cast<const QAbstractItemView*>(p)) return false;
  return !qobject_cast<const QAbstractScrollArea*>(w.parentWidget());
}

// Deepest first, so that a panel grown to its controls counts in its own
// panel's size.
QList<QWidget*> PaineisPorPixel(QWidget& form) {
  QList<QWidget*> paineis;
  const QList<QWidget*> todos = form.findChildren<QWidget*>();
  for (auto i = todos.rbegin(); i != todos.rend(); ++i)
    if (!(*i)->isWindow() && PainelDesenhado(**i, form) && !FilhosPorPixel(**i).isEmpty()) paineis << *i;
  if (!FilhosPorPixel(form).isEmpty()) paineis << &form;
  return paineis;
}

bool LegendaSimples(const QLabel* l) {
  return l && !l->wordWrap() && l->pixmap().isNull() && !l->text().trimmed().isEmpty() &&
         l->textFormat() != Qt::RichText && !Qt::mightBeRichText(l->text());
}

// Each column of captions (by the border where they end) grows to its widest
// caption; what lies right of that border moves right by the growth, and
// what spans the border widens with it.
void AlargarLegendas(const QList<QWidget*>& filhos) {
  std::map<int, int, std::greater<>> colunas;   // border → growth
  for (QWidget* w : filhos) {
    auto* l = qobject_cast<QLabel*>(w);
    if (!LegendaSimples(l) || PosicaoSalva(l)) continue;
    const int falta = l->sizeHint().width() - l->width();
    if (falta > 0) colunas[l->geometry().right() + 1] = std::max(colunas[l->geometry().right() + 1], falta);
  }
  if (colunas.empty()) return;
  for (QWidget* w : filhos) {
    if (PosicaoSalva(w)) continue;
    const QRect g = w->geometry();
    int desloca = 0, alarga = 0;
    for (const auto& [borda, cresce] : colunas) {
      if (g.left() >= borda)
        desloca += cresce;
      else if (g.right() + 1 > borda || (g.right() + 1 == borda && LegendaSimples(qobject_cast<QLabel*>(w))))
        alarga += cresce;
    }
    if (desloca || alarga) w->setGeometry(g.x() + desloca, g.y(), g.width() + alarga, g.height());
  }
}

// The room a panel's controls take, to their far edges, with a margin where
// they pass the panel's present size: a control that ends on the panel's
// edge (a bar that fills it) asks for no more than the panel has.
QSize ExtensaoDosFilhos(const QWidget& painel) {
  const QRect r = painel.childrenRect();
  if (r.isEmpty()) return {};
  QSize extensao(r.right() + 1, r.bottom() + 1);
  if (extensao.width() > painel.width()) extensao.rwidth() += kMargemPainelPixel;
  if (extensao.height() > painel.height()) extensao.rheight() += kMargemPainelPixel;
  return extensao;
}

QSizePolicy::Policy PodeEncolher(QSizePolicy::Policy p) {
  if (p == QSizePolicy::Fixed) return QSizePolicy::Maximum;
  if (p == QSizePolicy::Minimum) return QSizePolicy::Preferred;
  if (p == QSizePolicy::MinimumExpanding) return QSizePolicy::Expanding;
  return p;
}

// Asks for its whole panel: the window opens showing it when the screen
// has the room (a plain scroll area asks for little).  The window's layout
// gives it that room before it shrinks the parts that show any height well
// (a grid, a memo): a header or a row of buttons shown in part behind a
// small scroll box hides what a user fills.  Only a panel larger than half
// the screen may still be shrunk to scroll.
class RolagemPainel : public QScrollArea {
public:
  using QScrollArea::QScrollArea;
  QSize sizeHint() const override {
    const int moldura = 2 * frameWidth();
    return widget() ? widget()->minimumSize() + QSize(moldura, moldura) : QScrollArea::sizeHint();
  }
  QSize minimumSizeHint() const override {
    const QSize minimo = QScrollArea::minimumSizeHint();
    if (!widget() || !screen()) return minimo;
    // Shown whole, it needs no room for scroll bars.
    const QSize metade = screen()->availableGeometry().size() / 2, todo = sizeHint();
    return {todo.width() <= metade.width() ? todo.width() : minimo.width(),
            todo.height() <= metade.height() ? todo.height() : minimo.height()};
  }
};

QScrollArea* NovaRolagem(QWidget& pai, const QString& nome) {
  auto* s = new RolagemPainel(&pai);
  s->setObjectName(NomeDaRolagem(nome));
  s->setProperty(kPecaAcomodacao, true);
  s->setFocusPolicy(Qt::NoFocus);   // the keys go from control to control, never to the frame around them
  s->setFrameShape(QFrame::NoFrame);
  s->setWidgetResizable(true);
  return s;
}

// The scroll area whose content the panel is.
QScrollArea* RolagemDoConteudo(const QWidget& w) {
  const QWidget* p = w.parentWidget();
  auto* s = p ? qobject_cast<QScrollArea*>(p->parentWidget()) : nullptr;
  return s && s->widget() == &w ? s : nullptr;
}

bool DentroDeRolagem(const QWidget& w) { return RolagemDoConteudo(w) != nullptr; }

// The form shows and hides the panel it knows, never the scroll area it
// does not: the scroll area follows its panel.
class VisibilidadeDoPainel : public QObject {
public:
  explicit VisibilidadeDoPainel(QScrollArea& rolagem) : QObject(&rolagem), rolagem_(rolagem) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::ShowToParent)
      rolagem_.show();
    else if (e->type() == QEvent::HideToParent)
      rolagem_.hide();
    return false;
  }

private:
  QScrollArea& rolagem_;
};

// A panel that a layout holds goes into a scroll area in its place.  A page
// of a tab or stacked widget stays the page the form turns to: it only grows
// (its least size, set by the caller).
void EnvolverPainel(QWidget& painel) {
  QWidget* pai = painel.parentWidget();
  if (!pai || !pai->layout() || qobject_cast<QStackedLayout*>(pai->layout()) || DentroDeRolagem(painel) ||
      !NoLayout(pai->layout(), &painel))
    return;
  QScrollArea* s = NovaRolagem(*pai, painel.objectName());
  const QSizePolicy politica = painel.sizePolicy();
  s->setSizePolicy(PodeEncolher(politica.horizontalPolicy()), PodeEncolher(politica.verticalPolicy()));
  const bool oculto = painel.isHidden();
  if (QLayoutItem* antigo = pai->layout()->replaceWidget(&painel, s, Qt::FindChildrenRecursively)) delete antigo;
  s->setWidget(&painel);
  painel.setVisible(!oculto);
  s->setVisible(!oculto);
  painel.installEventFilter(new VisibilidadeDoPainel(*s));
}

// The whole content of a form placed by pixel, when it would not show at
// the form's size: below the form's menu bar, in a scroll area.
void EnvolverFormulario(QWidget& form, const QList<QWidget*>& filhos) {
  const QSize precisa = ExtensaoDosFilhos(form);
  if (precisa.isEmpty() || (precisa.width() <= form.width() && precisa.height() <= form.height())) return;
  auto* conteudo = new QWidget;
  conteudo->setObjectName(QStringLiteral("qt_pConteudo"));
  conteudo->setProperty(kPecaAcomodacao, true);
  for (QWidget* w : filhos) {
    const bool oculto = w->isHidden();
    w->setParent(conteudo);
    w->setVisible(!oculto);
  }
  conteudo->setMinimumSize(precisa);
  QLayout* layout = form.layout();
  if (!layout) {
    layout = new QVBoxLayout(&form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
  }
  QScrollArea* s = NovaRolagem(form, QString::fromLatin1(kConteudo));
  s->setWidget(conteudo);
  layout->addWidget(s);
  s->show();   // made after the form showed (its OnShow), a child stays hidden until told
}

// envolverRaiz: the root's own content goes into a scroll area when it
// would not show (a form); otherwise the root grows to it (a panel).
void Acomodar(QWidget& raiz, bool envolverRaiz) {
  raiz.ensurePolished();
  for (QWidget* painel : PaineisPorPixel(raiz)) {
    const QList<QWidget*> filhos = FilhosPorPixel(*painel);
    AlargarLegendas(filhos);
    if (painel == &raiz) {
      const bool soPixel = !raiz.layout() || raiz.layout()->count() == 0;
      const bool fixa = raiz.minimumSize() == raiz.maximumSize();
      if (soPixel && fixa)   // a window of one size keeps one size: the one that shows all
        raiz.setFixedSize(raiz.size().expandedTo(ExtensaoDosFilhos(raiz)));
      else if (soPixel && envolverRaiz)
        EnvolverFormulario(raiz, filhos);
      else if (soPixel)
        raiz.resize(raiz.size().expandedTo(ExtensaoDosFilhos(raiz)));
      continue;
    }
    const QSize extensao = ExtensaoDosFilhos(*painel);
    if (extensao.isEmpty()) continue;
    painel->setMinimumSize(painel->minimumSize().expandedTo(extensao));
    painel->setMaximumSize(painel->maximumSize().expandedTo(extensao));   // a typed maximum may not cut it
    if (auto* rolagem = RolagemDoConteudo(*painel)) {
      rolagem->setWidgetResizable(true);   // as large as its controls, no larger
    } else if (!painel->parentWidget() || !painel->parentWidget()->layout() ||
               !NoLayout(painel->parentWidget()->layout(), painel)) {
      painel->resize(painel->size().expandedTo(extensao));   // placed by pixel in its own panel
    } else {
      EnvolverPainel(*painel);
    }
  }
  for (QTableView* g : raiz.findChildren<QTableView*>()) AlargarColunasAosTitulos(*g);
  if (!envolverRaiz && raiz.layout()) raiz.resize(raiz.size().expandedTo(raiz.minimumSizeHint()));
}
}  // namespace

void MarcarPosicaoSalva(QWidget& controle) { controle.setProperty(kPosicaoSalva, true); }

void AcomodarConteudo(QWidget& form) { Acomodar(form, true); }

bool PecaDaAcomodacao(const QWidget& w) {
  if (w.property(kPecaAcomodacao).toBool()) return true;
  const auto* s = qobject_cast<const QScrollArea*>(w.parentWidget());
  return s && s->viewport() == &w && s->property(kPecaAcomodacao).toBool();
}

QWidget* AreaDosControles(QWidget& w) {
  auto* s = w.findChild<QScrollArea*>(NomeDaRolagem(QString::fromLatin1(kConteudo)), Qt::FindDirectChildrenOnly);
  return s && s->property(kPecaAcomodacao).toBool() && s->widget() ? s->widget() : &w;
}

void AcomodarPainel(QWidget& painel) { Acomodar(painel, false); }

QSize FaltaNasRolagens(const QWidget& form) {
  QSize falta(0, 0);
  for (const QScrollArea* s : form.findChildren<QScrollArea*>()) {
    const QWidget* conteudo = s->widget();
    if (!conteudo || !s->isVisibleTo(&form) || !s->widgetResizable()) continue;
    QSize precisa = conteudo->minimumSize();
    if (conteudo->layout()) precisa = precisa.expandedTo(conteudo->sizeHint());
    const int moldura = 2 * s->frameWidth();
    precisa += QSize(moldura, moldura);
    const QSize dica = s->sizeHint();
    falta = falta.expandedTo(QSize(precisa.width() - dica.width(), precisa.height() - dica.height()));
  }
  return falta;
}
