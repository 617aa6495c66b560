#include "foundation/ui/digitacao.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

#include "foundation/mensagem.h"
#include "foundation/ui/datalink.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/form.h"

namespace {
constexpr char kVigiado[] = "_digitacaoVigiada";
constexpr char kDigitado[] = "_digitacaoFeita";
constexpr char kLigado[] = "_digitacaoLigada";
constexpr char kDispensado[] = "_digitacaoDispensada";
constexpr char kDescartado[] = "_digitacaoDescartada";

QWidget* RaizVigiada(QWidget* w) {
  for (; w; w = w->parentWidget())
    if (w->property(kVigiado).toBool()) return w;
  return nullptr;
}

void MarcarDigitado(QWidget* raiz) {
  if (raiz) raiz->setProperty(kDigitado, true);
}

// The signals that tell a person's change of the box, connected once, the
// first time the box takes the focus (a box changes by hand only after it
// has the focus, and rows of boxes added later are caught the same way).
// The signals that also fire when the program fills a box count only while
// the box has the focus.
void LigarCaixa(QWidget* caixa, QWidget* raiz) {
  if (caixa->property(kLigado).toBool()) return;
  caixa->setProperty(kLigado, true);
  if (caixa->findChild<TFieldDataLink*>(QString(), Qt::FindDirectChildrenOnly)) return;   // the record's
  QPointer<QWidget> r(raiz);
  auto marcar = [r] { MarcarDigitado(r); };
  auto comFoco = [r, caixa] {
    if (caixa->hasFocus()) MarcarDigitado(r);
  };
  if (auto* e = qobject_cast<QLineEdit*>(caixa)) {
    QObject::connect(e, &QLineEdit::textEdited, caixa, marcar);
  } else if (auto* c = qobject_cast<QComboBox*>(caixa)) {
    QObject::connect(c, &QComboBox::activated, caixa, marcar);
    if (QLineEdit* e = c->lineEdit()) QObject::connect(e, &QLineEdit::textEdited, caixa, marcar);
  } else if (auto* s = qobject_cast<QAbstractSpinBox*>(caixa)) {
    for (QLineEdit* e : s->findChildren<QLineEdit*>()) QObject::connect(e, &QLineEdit::textEdited, caixa, marcar);
  } else if (auto* b = qobject_cast<QAbstractButton*>(caixa)) {
    if (b->isCheckable()) QObject::connect(b, &QAbstractButton::clicked, caixa, marcar);
  } else if (auto* p = qobject_cast<QPlainTextEdit*>(caixa)) {
    QObject::connect(p, &QPlainTextEdit::textChanged, caixa, comFoco);
  } else if (auto* t = qobject_cast<QTextEdit*>(caixa)) {
    QObject::connect(t, &QTextEdit::textChanged, caixa, comFoco);
  }
}

// A dialog is watched unless it keeps records of its own (their data
// sources are the form's own children) or holds no work.
bool DialogoVigiado(const QObject* o) {
  const auto* f = qobject_cast<const TForm*>(o);
  return f && f->Modal() && !f->property(kDispensado).toBool() &&
         f->findChildren<TDataSource*>(QString(), Qt::FindDirectChildrenOnly).isEmpty();
}

void Limpar(QObject* o) {
  o->setProperty(kDigitado, false);
  o->setProperty(kDescartado, false);
}

class VigiaDigitacao : public QObject {
public:
  VigiaDigitacao() { qApp->installEventFilter(this); }

  bool eventFilter(QObject* o, QEvent* e) override {
    switch (e->type()) {
      case QEvent::FocusIn:
        if (o->isWidgetType()) {
          auto* w = static_cast<QWidget*>(o);
          if (QWidget* raiz = RaizVigiada(w)) LigarCaixa(w, raiz);
        }
        break;
      case QEvent::Show:
        // A window shown again (a dialog run once per item) starts clean;
        // a form inside the main window is not reset by being restored.
        if (!o->isWidgetType() || e->spontaneous() || !static_cast<QWidget*>(o)->isWindow()) break;
        if (DialogoVigiado(o)) o->setProperty(kVigiado, true);
        if (o->property(kVigiado).toBool()) Limpar(o);
        break;
      case QEvent::ParentChange:
        if (o->property(kVigiado).toBool()) Limpar(o);
        break;
      default:
        break;
    }
    return false;
  }
};
}  // namespace

void InstalarVigiaDigitacao() {
  static VigiaDigitacao* vigia = new VigiaDigitacao;   // lives with the application
  (void)vigia;
}

void VigiarDigitacao(QWidget& raiz) {
  InstalarVigiaDigitacao();
  raiz.setProperty(kVigiado, true);
  Limpar(&raiz);
}

void DispensarDigitacao(QWidget& janela) { janela.setProperty(kDispensado, true); }

bool DigitacaoPendente(const QWidget& formulario) {
  auto pendente = [](const QWidget* w) { return w->property(kDigitado).toBool() && w->isVisible(); };
  if (pendente(&formulario)) return true;
  for (const QWidget* w : formulario.findChildren<QWidget*>())
    if (pendente(w)) return true;
  return false;
}

void DigitacaoConfirmada(QWidget& formulario) {
  formulario.setProperty(kDigitado, false);
  for (QWidget* w : formulario.findChildren<QWidget*>())
    if (w->property(kVigiado).toBool()) w->setProperty(kDigitado, false);
}

bool PerguntarDescarte(TForm& formulario) {
  return ExibirMensagem(formulario.windowTitle(), QStringLiteral("Descartar o que foi digitado?"), 2, 3) == 1;
}

bool DescartarDigitacao(TForm& formulario) {
  if (!DigitacaoPendente(formulario)) return true;
  if (!PerguntarDescarte(formulario)) return false;
  formulario.setProperty(kDescartado, true);
  return true;
}

bool DigitacaoDescartada(const QWidget& janela) { return janela.property(kDescartado).toBool(); }
