#include "foundation/ui/caixas_nome.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

#include "foundation/ui/dbedit.h"

namespace {

const char* const kVigiada = "_caixaDeNomeVigiada";
// The box's policy before it was taken out of the Tab order.
const char* const kPoliticaAntes = "_caixaDeNomePoliticaAntes";

// The editor inside a combo or spin box belongs to its owner.
bool ParteDeOutroControle(const QLineEdit& e) {
  const QWidget* pai = e.parentWidget();
  return pai && (qobject_cast<const QComboBox*>(pai) || qobject_cast<const QAbstractSpinBox*>(pai));
}

bool SoMostra(const QLineEdit& e) { return e.isReadOnly() || !e.isEnabled(); }

void MostrarInicio(QLineEdit& e) {
  if (SoMostra(e) && !e.hasFocus() && e.cursorPosition() != 0) e.setCursorPosition(0);
}

void AjustarParada(QLineEdit& e) {
  const QVariant antes = e.property(kPoliticaAntes);
  if (e.isReadOnly() && !antes.isValid() && e.focusPolicy() == Qt::StrongFocus) {
    e.setProperty(kPoliticaAntes, int(e.focusPolicy()));
    e.setFocusPolicy(Qt::ClickFocus);
  } else if (!e.isReadOnly() && antes.isValid()) {
    if (e.focusPolicy() == Qt::ClickFocus) e.setFocusPolicy(Qt::FocusPolicy(antes.toInt()));
    e.setProperty(kPoliticaAntes, QVariant());
  }
}

}  // namespace

void AjustarCaixaDeNome(QObject* receptor, const QEvent& evento) {
  const QEvent::Type tipo = evento.type();
  if (tipo != QEvent::Polish && tipo != QEvent::ReadOnlyChange && tipo != QEvent::EnabledChange) return;
  auto* e = qobject_cast<QLineEdit*>(receptor);
  if (!e || ParteDeOutroControle(*e) || qobject_cast<TDBEdit*>(e)) return;
  if (!e->property(kVigiada).toBool()) {
    e->setProperty(kVigiada, true);
    // Every text set moves the caret to its end, the same text again too
    // (no change of text is signalled then): the caret's move is.
    QObject::connect(e, &QLineEdit::cursorPositionChanged, e, [e] { MostrarInicio(*e); });
  }
  AjustarParada(*e);
  MostrarInicio(*e);
}
