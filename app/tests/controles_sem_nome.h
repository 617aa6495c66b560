#pragma once
// The controls of a window that a screen reader cannot find by a caption:
// visible, enabled, with no accessible name (no caption, no name of their
// own), and a user fills them, reaches them (any control the Tab or a click
// takes the focus to: a read-only box, a grid, a button, a box too narrow to
// be seen), or reads them as a caption's value (a label a caption names,
// drawn as a box beside it).
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QStringList>
#include <QTabBar>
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

// A box a user fills, or any control the keys or the mouse take the focus
// to (a read-only box, a grid, a button).  A tab bar reads by its tabs.
bool RecebeFocoOuDigitacao(const QWidget& w) {
  return RecebeDigitacao(w) || (w.focusPolicy() != Qt::NoFocus && !w.focusProxy() && !qobject_cast<const QTabBar*>(&w));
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
