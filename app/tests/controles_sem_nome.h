#pragma once
// The controls of a window that a screen reader cannot find by a caption:
// visible, taking input, and with no accessible name (no buddy label, no
// name of their own).
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>

namespace {

bool RecebeDigitacao(const QWidget& w) {
  if (const auto* e = qobject_cast<const QLineEdit*>(&w)) return !e->isReadOnly();
  if (const auto* t = qobject_cast<const QPlainTextEdit*>(&w)) return !t->isReadOnly();
  if (const auto* t = qobject_cast<const QTextEdit*>(&w)) return !t->isReadOnly();
  return qobject_cast<const QComboBox*>(&w) || qobject_cast<const QAbstractSpinBox*>(&w);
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

// Object names of the controls of `janela` without a name.
QStringList ControlesSemNome(QWidget& janela) {
  QStringList sem;
  for (QWidget* w : janela.findChildren<QWidget*>())
    if (w->isVisible() && w->isEnabled() && RecebeDigitacao(*w) && !ParteDeOutroControle(*w) && NomeAcessivel(*w).isEmpty())
      sem << w->objectName();
  return sem;
}

}  // namespace
