#pragma once
// The Alt letters of a window as its user meets them with no menu open: the
// titles of its own menu bar, its buttons, check and radio boxes, the
// captions of labels that lead to a box, group box titles and tab captions,
// each while shown.  Two commands of one window on one letter leave the
// second without a working letter (in a window inside the main window its
// menu bar wins).
#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenuBar>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

namespace letras_janela {

// The letter after a single "&" ("&&" is a plain "&"), in lower case; a null
// character when there is none.
inline QChar Letra(const QString& texto) {
  for (qsizetype i = 0; i + 1 < texto.size(); ++i) {
    if (texto[i] != u'&') continue;
    if (texto[i + 1] == u'&') {
      ++i;
      continue;
    }
    return texto[i + 1].toLower();
  }
  return {};
}

// Each letter used more than once, as "Alt+X: caption, caption" (captions in
// the order met, the menu bar first).
inline QStringList LetrasRepetidas(QWidget& janela) {
  QMap<QChar, QStringList> donos;
  const auto anotar = [&donos](const QString& texto) {
    if (const QChar l = Letra(texto); !l.isNull()) donos[l] << texto;
  };
  const auto mostrado = [&janela](const QWidget* w) { return w->isVisibleTo(&janela); };
  for (QMenuBar* barra : janela.findChildren<QMenuBar*>())
    if (mostrado(barra) && barra->window() == janela.window())
      for (QAction* a : barra->actions())
        if (a->isVisible()) anotar(a->text());
  for (QAbstractButton* b : janela.findChildren<QAbstractButton*>())
    if (mostrado(b)) anotar(b->text());
  for (QLabel* l : janela.findChildren<QLabel*>())
    if (mostrado(l) && l->buddy()) anotar(l->text());
  for (QGroupBox* g : janela.findChildren<QGroupBox*>())
    if (mostrado(g)) anotar(g->title());
  for (QTabBar* t : janela.findChildren<QTabBar*>())
    if (mostrado(t))
      for (int i = 0; i < t->count(); ++i)
        if (t->isTabVisible(i)) anotar(t->tabText(i));
  QStringList repetidas;
  for (auto i = donos.cbegin(); i != donos.cend(); ++i)
    if (i.value().size() > 1) repetidas << QStringLiteral("Alt+%1: %2").arg(i.key().toUpper(), i.value().join(u", "));
  return repetidas;
}

}  // namespace letras_janela
