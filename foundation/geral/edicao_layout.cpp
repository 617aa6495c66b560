#include "foundation/geral/edicao_layout.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include "foundation/geral/preparar_formulario.h"
#include "foundation/geral/telas_partes.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/novolabe.h"

namespace {
// The state of one drag: set at the press, used while the mouse moves.
struct EstadoArraste {
  QPointer<QWidget> controle;
  QPointer<QWidget> rotulo;
  QPoint cursor;
  int left = 0, top = 0, width = 0, height = 0;   // move: left/top; resize: width/height
  QPoint cursorRotulo;
  int leftRotulo = 0, topRotulo = 0;
};
EstadoArraste estado;

QWidget* FormularioDe(QWidget& w) {
  QWidget* f = w.window();
  return f ? f : &w;
}

tNovoLabel* RotuloDe(QWidget& controle) {
  if (!ClasseEntre(&controle, {"TDBMemo", "TDBEdit", "TDBCheckBox", "TDBComboBox", "tDbRadioGroupNew", "tDbGridNew"}))
    return nullptr;
  for (tNovoLabel* r : FormularioDe(controle)->findChildren<tNovoLabel*>())
    if (r->FocusControl() && r->FocusControl()->objectName() == controle.objectName()) return r;
  return nullptr;
}

// Raises v to the next multiple of passo; the pixels added go to subidas.
int Subir(int v, int passo, int& subidas) {
  const int resto = ((v % passo) + passo) % passo;
  subidas = resto ? passo - resto : 0;
  return v + subidas;
}

void Redimensionar(QWidget& c, bool ctrl, const QPoint& delta) {
  const int passo = ctrl ? 1 : 10;
  int altura = c.height();
  if (EhPainel(&c) || ClasseEntre(&c, {"TDBMemo", "tDbGridNew"})) altura = estado.height + delta.y();
  int subidas = 0;
  const int dx = Subir(delta.x(), passo, subidas);
  c.resize(estado.width + dx, altura);
}

void Mover(QWidget& c, bool ctrl, const QPoint& delta) {
  const int passo = ctrl ? 1 : 8;
  const bool rotulo = EhRotulo(&c) && passo == 8;
  int subidasTopo = 0, subidasEsquerda = 0;
  int top = Subir(estado.top + delta.y(), passo, subidasTopo);
  if (rotulo) top += 2;
  int left;
  if (rotulo) {
    const int direita = Subir(estado.left + delta.x() + c.width(), passo, subidasEsquerda);
    left = direita - 3 - c.width();
  } else {
    left = Subir(estado.left + delta.x(), passo, subidasEsquerda);
  }
  c.move(left, top);
  if (estado.rotulo)
    estado.rotulo->move(estado.leftRotulo + delta.x() + subidasEsquerda, estado.topRotulo + delta.y() + subidasTopo);
}

// The handlers hung on every control of a record form.
class FiltroEdicao : public QObject {
public:
  using QObject::QObject;
  bool eventFilter(QObject* alvo, QEvent* e) override {
    auto* w = qobject_cast<QWidget*>(alvo);
    if (!w || !EditandoLayout) return false;
    if (e->type() == QEvent::MouseButtonPress) {
      auto* m = static_cast<QMouseEvent*>(e);
      IniciarArrasteControle(*w, m->button(), m->modifiers(), m->globalPosition().toPoint());
    } else if (e->type() == QEvent::MouseMove) {
      auto* m = static_cast<QMouseEvent*>(e);
      ArrastarControle(*w, m->buttons(), m->modifiers(), m->globalPosition().toPoint());
    }
    return false;
  }
};
}  // namespace

void IniciarArrasteControle(QWidget& controle, Qt::MouseButton, Qt::KeyboardModifiers shift, const QPoint& posicao) {
  if (!EditandoLayout) return;
  estado = EstadoArraste{};
  if (tNovoLabel* r = RotuloDe(controle)) {
    estado.rotulo = r;
    estado.cursorRotulo = posicao;
    estado.leftRotulo = r->x();
    estado.topRotulo = r->y();
  }
  estado.cursor = posicao;
  if (shift & Qt::ShiftModifier) {
    estado.width = controle.width();
    estado.height = controle.height();
  } else {
    estado.left = controle.x();
    estado.top = controle.y();
  }
  estado.controle = &controle;
}

void ArrastarControle(QWidget& controle, Qt::MouseButtons botoes, Qt::KeyboardModifiers shift, const QPoint& posicao) {
  if (!EditandoLayout || !estado.controle || !(botoes & Qt::LeftButton)) return;
  const QPoint delta = posicao - estado.cursor;
  const bool ctrl = shift & Qt::ControlModifier;
  if ((shift & Qt::ShiftModifier) && estado.height > 0) {
    Redimensionar(controle, ctrl, delta);
  } else if (estado.height == 0 && estado.width == 0) {
    // a press that started a resize never turns into a move from (0, 0)
    Mover(controle, ctrl, delta);
  }
}

QWidget* ControleArrastado() { return estado.controle; }
QWidget* RotuloArrastado() { return estado.rotulo; }

void LigarEdicaoLayout(QWidget& controle) {
  static FiltroEdicao* filtro = new FiltroEdicao;
  controle.installEventFilter(filtro);
}

void InstalarEdicaoLayoutPadrao() { InstalarEdicaoLayout(LigarEdicaoLayout); }
