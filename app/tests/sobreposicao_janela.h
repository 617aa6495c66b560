#pragma once
// Whether every control a window shows is drawn where a user sees it: inside
// the window, and clear of the other controls shown (a caption drawn left of
// the window's edge, or two boxes laid on one strip, reach no one but a user
// typing blind).
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTextEdit>
#include <QToolBar>
#include <QWidget>
#include <vector>

#include "app/tests/inspecao_janela.h"

namespace {

class ConferenciaSobreposicao {
public:
  ConferenciaSobreposicao(QString janela, std::vector<Falha>& falhas) : janela_(std::move(janela)), falhas_(falhas) {}

  void Conferir(const QWidget& form) {
    std::vector<Controle> controles;
    for (const QWidget* w : form.findChildren<QWidget*>()) {
      if (!w->isVisible() || w->window() != form.window() || !Controle::Conta(*w) || ParteDeOutro(*w, form)) continue;
      const QRect r(w->mapTo(&form, QPoint(0, 0)), w->size());
      if (r.isEmpty()) continue;
      controles.push_back({w, r, Rolado(*w, form)});
    }
    for (const Controle& c : controles)
      if (!c.rolado && !form.rect().adjusted(-kFolga, -kFolga, kFolga, kFolga).contains(c.r))
        Falhar(QStringLiteral("fora da janela"), NomeDe(c.w), Onde(c.r) + QStringLiteral(" em ") + Tamanho(form.size()));
    for (size_t i = 0; i < controles.size(); ++i)
      for (size_t j = i + 1; j < controles.size(); ++j) {
        const Controle &a = controles[i], &b = controles[j];
        const QRect comum = a.r.intersected(b.r);
        if (comum.width() <= kFolga || comum.height() <= kFolga) continue;
        if (a.w->isAncestorOf(b.w) || b.w->isAncestorOf(a.w)) continue;
        Falhar(QStringLiteral("controles sobrepostos"), NomeDe(a.w) + u'/' + NomeDe(b.w),
               Onde(a.r) + QStringLiteral(" e ") + Onde(b.r));
      }
  }

private:
  // A pixel of a frame shared by neighbours is no overlap.
  static constexpr int kFolga = 2;

  struct Controle {
    const QWidget* w;
    QRect r;        // in the window's coordinates
    bool rolado;    // inside a scrolled area: it may lie past the window's edge
    // What a user reads or uses: captions with a text, buttons, boxes, lists.
    static bool Conta(const QWidget& w) {
      if (const auto* l = qobject_cast<const QLabel*>(&w)) return !l->text().trimmed().isEmpty() && l->pixmap().isNull();
      return qobject_cast<const QAbstractButton*>(&w) || qobject_cast<const QLineEdit*>(&w) ||
             qobject_cast<const QComboBox*>(&w) || qobject_cast<const QAbstractSpinBox*>(&w) ||
             qobject_cast<const QAbstractItemView*>(&w) || qobject_cast<const QTextEdit*>(&w) ||
             qobject_cast<const QPlainTextEdit*>(&w);
    }
  };

  // The pieces of a composite control (a combo's editor, a grid's cells and
  // headers, a tab bar's scroll buttons, a calendar's navigation) and the
  // bars whose items lay themselves out.
  static bool ParteDeOutro(const QWidget& w, const QWidget& form) {
    if (qobject_cast<const QScrollBar*>(&w)) return true;
    for (const QWidget* p = w.parentWidget(); p && p != &form; p = p->parentWidget())
      if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QComboBox*>(p) ||
          qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QTabBar*>(p) ||
          qobject_cast<const QCalendarWidget*>(p) || qobject_cast<const QScrollBar*>(p) ||
          qobject_cast<const QMenuBar*>(p) || qobject_cast<const QToolBar*>(p))
        return true;
    return false;
  }

  static bool Rolado(const QWidget& w, const QWidget& form) {
    for (const QWidget* p = w.parentWidget(); p && p != &form; p = p->parentWidget())
      if (qobject_cast<const QAbstractScrollArea*>(p)) return true;
    return false;
  }

  static QString Onde(const QRect& r) { return QStringLiteral("%1,%2 %3").arg(r.x()).arg(r.y()).arg(Tamanho(r.size())); }

  void Falhar(const QString& tipo, const QString& componente, const QString& detalhe) {
    falhas_.push_back({janela_, tipo, componente, detalhe});
  }

  QString janela_;
  std::vector<Falha>& falhas_;
};

// The check of one window's contents.
void ConferirSobreposicao(const QString& janela, const QWidget& form, std::vector<Falha>& falhas) {
  ConferenciaSobreposicao(janela, falhas).Conferir(form);
}
}  // namespace
