#pragma once
// Whether every control a window shows is drawn where a user sees it: inside
// the window, clear of the other controls shown (a caption drawn left of the
// window's edge, or two boxes laid on one strip, reach no one but a user
// typing blind), and whole where it shows (a button cut in half at the edge of
// its scroll box or panel).  What counts is the part a user sees: a control
// is clipped by every box it lies in, so a row scrolled out of a small scroll
// box covers nothing below it.  The texts a widget draws of its own count as
// controls: the items of a window's own menu bar and the title of a group box,
// which nothing may cover, the group's own contents included.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionGroupBox>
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
      if (!w->isVisible() || w->window() != form.window()) continue;
      AcrescentarDesenhados(*w, form, controles);
      if (!Controle::Conta(*w) || ParteDeOutro(*w, form)) continue;
      const QRect r(w->mapTo(&form, QPoint(0, 0)), w->size());
      if (r.isEmpty()) continue;
      const QWidget* corta = nullptr;
      const QRect visto = Visto(*w, form, r, corta);
      controles.push_back({w, NomeDe(w), r, visto, Rolado(*w, form), false});
      // Scrolled wholly out of its box: a user scrolls to it and sees it whole.
      if (visto.isEmpty() || !corta) continue;
      const bool cortadoNaLargura = r.width() - visto.width() > kFolga;
      const bool cortadoNaAltura = r.height() - visto.height() > kFolga;
      if ((cortadoNaLargura && !PodeRolarAte(*corta, Qt::Horizontal, r.width())) ||
          (cortadoNaAltura && !PodeRolarAte(*corta, Qt::Vertical, r.height())))
        Falhar(QStringLiteral("cortado na borda"), NomeDe(corta) + u'/' + NomeDe(w),
               Onde(r) + QStringLiteral(", visto ") + Onde(visto));
    }
    for (const Controle& c : controles)
      if (!c.rolado && !form.rect().adjusted(-kFolga, -kFolga, kFolga, kFolga).contains(c.r))
        Falhar(QStringLiteral("fora da janela"), c.nome, Onde(c.r) + QStringLiteral(" em ") + Tamanho(form.size()));
    for (size_t i = 0; i < controles.size(); ++i)
      for (size_t j = i + 1; j < controles.size(); ++j) {
        const Controle &a = controles[i], &b = controles[j];
        const QRect comum = a.visto.intersected(b.visto);
        if (comum.width() <= kFolga || comum.height() <= kFolga) continue;
        if (a.Contem(b) || b.Contem(a)) continue;
        Falhar(QStringLiteral("controles sobrepostos"), a.nome + u'/' + b.nome,
               Onde(a.visto) + QStringLiteral(" e ") + Onde(b.visto));
      }
  }

private:
  // A pixel of a frame shared by neighbours is no overlap.
  static constexpr int kFolga = 2;

  struct Controle {
    const QWidget* w;   // for a text a widget draws: that widget
    QString nome;
    QRect r;        // in the window's coordinates
    QRect visto;    // the part of r its boxes leave to be seen
    bool rolado;    // inside a scrolled area: it may lie past the window's edge
    bool desenhado; // a text w draws of its own: what w holds may not cover it
    // A widget holds what lies inside it (a panel its boxes); a text a widget
    // draws is covered by anything but the widgets that hold it.
    bool Contem(const Controle& outro) const {
      if (desenhado) return false;
      return w == outro.w || w->isAncestorOf(outro.w);
    }
    // What a user reads or uses: captions with a text, buttons, boxes, lists.
    static bool Conta(const QWidget& w) {
      if (const auto* l = qobject_cast<const QLabel*>(&w)) return !l->text().trimmed().isEmpty() && l->pixmap().isNull();
      return qobject_cast<const QAbstractButton*>(&w) || qobject_cast<const QLineEdit*>(&w) ||
             qobject_cast<const QComboBox*>(&w) || qobject_cast<const QAbstractSpinBox*>(&w) ||
             qobject_cast<const QAbstractItemView*>(&w) || qobject_cast<const QTextEdit*>(&w) ||
             qobject_cast<const QPlainTextEdit*>(&w);
    }
  };

  // The texts w draws of its own: each item of a window's own menu bar, the
  // title of a group box (with its tick box when it has one).
  void AcrescentarDesenhados(const QWidget& w, const QWidget& form, std::vector<Controle>& controles) const {
    const auto acrescentar = [&](const QRect& local, const QString& nome) {
      if (local.isEmpty()) return;
      const QRect r(w.mapTo(&form, local.topLeft()), local.size());
      const QWidget* corta = nullptr;
      controles.push_back({&w, nome, r, Visto(w, form, r, corta).intersected(Caixa(w, form)), Rolado(w, form), true});
    };
    if (const auto* barra = qobject_cast<const QMenuBar*>(&w)) {
      for (QAction* a : barra->actions())
        if (a->isVisible() && !a->isSeparator())
          acrescentar(barra->actionGeometry(a), NomeDe(barra) + u'.' + TextoVisivel(a->text()));
    } else if (const auto* grupo = qobject_cast<const QGroupBox*>(&w); grupo && !grupo->title().trimmed().isEmpty()) {
      acrescentar(TituloDoGrupo(*grupo), NomeDe(grupo) + QStringLiteral(".título"));
    }
  }

  static QRect Caixa(const QWidget& w, const QWidget& form) { return QRect(w.mapTo(&form, QPoint(0, 0)), w.size()); }

  // Where the style draws a group's title, as the group box paints it.
  static QRect TituloDoGrupo(const QGroupBox& grupo) {
    QStyleOptionGroupBox o;
    o.initFrom(&grupo);
    o.text = grupo.title();
    o.lineWidth = 1;
    o.midLineWidth = 0;
    o.textAlignment = grupo.alignment();
    o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (grupo.isFlat()) o.features |= QStyleOptionFrame::Flat;
    if (grupo.isCheckable()) {
      o.subControls |= QStyle::SC_GroupBoxCheckBox;
      o.state |= grupo.isChecked() ? QStyle::State_On : QStyle::State_Off;
    }
    const QStyle* estilo = grupo.style();
    QRect r = estilo->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, &grupo);
    if (grupo.isCheckable()) r |= estilo->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxCheckBox, &grupo);
    return r;
  }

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

  // The part of the control's rectangle r that every box it lies in leaves
  // to be seen (a scroll box's viewport clips what is scrolled past it), and
  // the box that cuts it.  A direct holder that is no scroll box is the
  // container check's ("cortado pelo contêiner"): not named here again.
  static QRect Visto(const QWidget& w, const QWidget& form, const QRect& r, const QWidget*& corta) {
    QRect visto = r;
    const QWidget* filho = &w;
    for (const QWidget* p = w.parentWidget(); p && p != &form; filho = p, p = p->parentWidget()) {
      const QRect caixa(p->mapTo(&form, QPoint(0, 0)), p->size());
      const QRect antes = visto;
      visto = visto.intersected(caixa);
      const bool janelaDeRolagem = qobject_cast<const QAbstractScrollArea*>(p->parentWidget()) != nullptr;
      if (visto != antes && !corta && (janelaDeRolagem || filho != &w)) corta = janelaDeRolagem ? p->parentWidget() : p;
    }
    return visto;
  }

  // A list longer than its scroll box shows its last row cut at the edge, as
  // every list does: the bar beside it tells there is more and brings that
  // row whole into sight.  Cut where no bar scrolls, or where the box is too
  // small to ever show it whole, the control is cut for good.
  static bool PodeRolarAte(const QWidget& caixa, Qt::Orientation sentido, int tamanho) {
    const auto* rolagem = qobject_cast<const QAbstractScrollArea*>(&caixa);
    if (!rolagem) return false;
    const QScrollBar* barra =
        sentido == Qt::Vertical ? rolagem->verticalScrollBar() : rolagem->horizontalScrollBar();
    const int vista = sentido == Qt::Vertical ? rolagem->viewport()->height() : rolagem->viewport()->width();
    return barra && barra->isVisible() && barra->maximum() > barra->minimum() && tamanho <= vista;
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
