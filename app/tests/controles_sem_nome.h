#pragma once
// The controls of a window that a screen reader cannot find by a caption:
// visible, enabled, with no accessible name (no caption, no name of their
// own), and a user fills them, reaches them to read (a read-only box the
// Tab or a click takes to), or reads them as a caption's value (a label a
// caption names, drawn as a box beside it).
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>

namespace {

bool CaixaDeTexto(const QWidget& w) {
  return qobject_cast<const QLineEdit*>(&w) || qobject_cast<const QPlainTextEdit*>(&w) ||
         qobject_cast<const QTextEdit*>(&w);
}

bool RecebeDigitacao(const QWidget& w) {
  if (CaixaDeTexto(w)) return !w.property("readOnly").toBool();
  return qobject_cast<const QComboBox*>(&w) || qobject_cast<const QAbstractSpinBox*>(&w);
}

// A box a user fills, or a read-only one the keys or the mouse reach.
bool RecebeFocoOuDigitacao(const QWidget& w) {
  return RecebeDigitacao(w) || (CaixaDeTexto(w) && w.focusPolicy() != Qt::NoFocus);
}

// The editor inside a combo or spin box is named through its owner.
bool ParteDeOutroControle(const QWidget& w) {
  const QWidget* pai = w.parentWidget();
  return pai && (qobject_cast<const QComboBox*>(pai) || qobject_cast<const QAbstractSpinBox*>(pai));
}

QString NomeAcessivel(QWidget& w) {
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&w);
  return i ? i->text(QAccessible::Name).trimmed() : QString();
}

// Object names (else class names) of the controls of `janela` without a name.
QStringList ControlesSemNome(QWidget& janela) {
  QSet<const QWidget*> valores;   // the labels a caption names
  for (const QLabel* l : janela.findChildren<QLabel*>())
    if (l->buddy() && qobject_cast<const QLabel*>(l->buddy()) && l->isVisible()) valores << l->buddy();
  QStringList sem;
  for (QWidget* w : janela.findChildren<QWidget*>())
    if (w->isVisible() && w->isEnabled() && (RecebeFocoOuDigitacao(*w) || valores.contains(w)) &&
        !ParteDeOutroControle(*w) && NomeAcessivel(*w).isEmpty())
      sem << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
  return sem;
}

}  // namespace
