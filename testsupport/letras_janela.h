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

// One letter met more than once: the captions and the names of the
// controls (or menu actions) that carry it, in the order met.
struct LetraRepetida {
  QChar letra;
  QStringList legendas;
  QStringList nomes;
  QString Texto() const { return QStringLiteral("Alt+%1: %2").arg(letra.toUpper(), legendas.join(u", ")); }
};

// Every letter of the window with the commands that carry it, the menu bar
// first.
inline QList<LetraRepetida> Letras(QWidget& janela) {
  QMap<QChar, LetraRepetida> donos;
  const auto anotar = [&donos](const QString& texto, const QObject* dono) {
    if (const QChar l = Letra(texto); !l.isNull()) {
      LetraRepetida& d = donos[l];
      d.letra = l;
      d.legendas << texto;
      d.nomes << (dono->objectName().isEmpty() ? QString::fromLatin1(dono->metaObject()->className()) : dono->objectName());
    }
  };
  const auto mostrado = [&janela](const QWidget* w) { return w->isVisibleTo(&janela); };
  for (QMenuBar* barra : janela.findChildren<QMenuBar*>())
    if (mostrado(barra) && barra->window() == janela.window())
      for (QAction* a : barra->actions())
        if (a->isVisible()) anotar(a->text(), a->menu() ? static_cast<QObject*>(a->menu()) : a);
  for (QAbstractButton* b : janela.findChildren<QAbstractButton*>())
    if (mostrado(b)) anotar(b->text(), b);
  for (QLabel* l : janela.findChildren<QLabel*>())
    if (mostrado(l) && l->buddy()) anotar(l->text(), l);
  for (QGroupBox* g : janela.findChildren<QGroupBox*>())
    if (mostrado(g)) anotar(g->title(), g);
  for (QTabBar* t : janela.findChildren<QTabBar*>())
    if (mostrado(t))
      for (int i = 0; i < t->count(); ++i)
        if (t->isTabVisible(i)) anotar(t->tabText(i), t);
  return donos.values();
}

// Each letter used more than once.
inline QList<LetraRepetida> Repeticoes(QWidget& janela) {
  QList<LetraRepetida> repetidas;
  for (const LetraRepetida& d : Letras(janela))
    if (d.legendas.size() > 1) repetidas << d;
  return repetidas;
}

// Each letter used more than once, as "Alt+X: caption, caption".
inline QStringList LetrasRepetidas(QWidget& janela) {
  QStringList repetidas;
  for (const LetraRepetida& d : Repeticoes(janela)) repetidas << d.Texto();
  return repetidas;
}

}  // namespace letras_janela
