#pragma once
// Where the keys land as a window opens: inside it, on a box, list or
// choice the user fills (a button, which runs a command as Enter reaches
// it, only where the window has nothing else), published by the name a
// screen reader announces.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QString>
#include <QWidget>
#include <vector>

#include "app/tests/controles_sem_nome.h"
#include "app/tests/inspecao_janela.h"

namespace {

bool BotaoDeComando(const QWidget& w) {
  return qobject_cast<const QAbstractButton*>(&w) && !qobject_cast<const QCheckBox*>(&w) &&
         !qobject_cast<const QRadioButton*>(&w);
}

bool RecebeTab(const QWidget& w, const QWidget& janela) {
  return janela.isAncestorOf(&w) && (w.focusPolicy() & Qt::TabFocus) && w.isEnabled() && w.isVisible() &&
         !w.focusProxy() && !ParteDeOutroControle(w);
}

// A control of the window a user fills or chooses in (a read-only text is
// read, not filled: a notice made of such texts opens on its button).
bool TemOndePreencher(const QWidget& janela) {
  for (const QWidget* w : janela.findChildren<QWidget*>())
    if (RecebeTab(*w, janela) && !BotaoDeComando(*w) && !w->property("readOnly").toBool()) return true;
  return false;
}

QString Descrever(QWidget& w) {
  return QString::fromUtf8(w.metaObject()->className()) + u' ' + w.objectName() + QStringLiteral(" [") +
         NomeAcessivel(w) + u']';
}

void ConferirFocoAbertura(const QString& janela, QWidget& form, std::vector<Falha>& falhas) {
  // The window's own focus: the one the keys reach once it is active (the
  // check's screen hands the activation over to no window as a desktop does).
  QWidget* foco = form.focusWidget();
  if (!foco) foco = QApplication::focusWidget();
  if (!foco || (foco != &form && !form.isAncestorOf(foco))) {
    falhas.push_back({janela, QStringLiteral("foco fora da janela ao abrir"), NomeDe(&form),
                      foco ? Descrever(*foco) : QStringLiteral("nenhum")});
    return;
  }
  if (BotaoDeComando(*foco) && TemOndePreencher(form))
    falhas.push_back({janela, QStringLiteral("foco num botão ao abrir"), NomeDe(foco), Descrever(*foco)});
  if (NomeAcessivel(*foco).isEmpty())
    falhas.push_back({janela, QStringLiteral("foco sem nome ao abrir"), NomeDe(foco), Descrever(*foco)});
}

}  // namespace
