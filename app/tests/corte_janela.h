#pragma once
// Whether a window shows what it holds at the size it opens with: a caption
// wider than its label, a grid title wider than its column, a part squeezed
// below what its layout needs, or a scroll area that scrolls although the
// window could still have grown on the screen.
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QScrollArea>
#include <QStyle>
#include <QTableView>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "app/tests/inspecao_janela.h"
#include "app/tests/posicao_janela.h"
#include "foundation/ui/titulos_grade.h"

namespace {

class ConferenciaCorte {
public:
  // sala: the room the window may take (the MDI area's viewport, or the
  // screen below the main menu for a window of its own).
  ConferenciaCorte(QString janela, QSize sala, std::vector<Falha>& falhas)
      : janela_(std::move(janela)), sala_(sala), falhas_(falhas) {}

  void Conferir(const QWidget& form, const QWidget& moldura) {
    ConferirLayout(form);
    for (const QWidget* w : form.findChildren<QWidget*>()) {
      if (!w->isVisible() || ParteDeGrade(*w, form)) continue;
      if (auto* l = qobject_cast<const QLabel*>(w)) ConferirLegenda(*l);
      if (auto* g = qobject_cast<const QTableView*>(w)) ConferirTitulos(*g);
      if (auto* s = qobject_cast<const QScrollArea*>(w)) ConferirRolagem(*s, moldura);
      ConferirLayout(*w);
    }
  }

private:
  void Falhar(const QString& tipo, const QWidget& w, const QString& detalhe) {
    falhas_.push_back({janela_, tipo, NomeDe(&w), detalhe});
  }

  static bool ParteDeGrade(const QWidget& w, const QWidget& form) {
    for (const QWidget* p = w.parentWidget(); p && p != &form; p = p->parentWidget())
      if (qobject_cast<const QAbstractItemView*>(p)) return true;
    return false;
  }

  // The widest line of a text in a font.
  static int Largura(const QFontMetrics& fm, const QString& texto) {
    int maior = 0;
    for (const QString& linha : texto.split(u'\n')) maior = std::max(maior, fm.horizontalAdvance(linha));
    return maior;
  }

  void ConferirLegenda(const QLabel& l) {
    if (l.wordWrap() || l.textFormat() == Qt::RichText || Qt::mightBeRichText(l.text()) || !l.pixmap().isNull())
      return;
    const QString texto = l.buddy() ? TextoVisivel(l.text()) : l.text();
    if (texto.trimmed().isEmpty()) return;
    const int precisa = Largura(l.fontMetrics(), texto) + 2 * l.margin();
    const int tem = l.contentsRect().width();
    if (precisa > tem)
      Falhar(QStringLiteral("legenda cortada"), l,
             QStringLiteral("\"%1\" %2 > %3").arg(texto).arg(precisa).arg(tem));
  }

  void ConferirTitulos(const QTableView& g) {
    const QAbstractItemModel* m = g.model();
    const QHeaderView* h = g.horizontalHeader();
    if (!m || !h || !h->isVisible()) return;
    const int margem = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    for (int c = 0; c < m->columnCount(); ++c) {
      if (h->isSectionHidden(c) || h->sectionSize(c) <= 0) continue;
      const QString titulo = m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
      // As drawn over the selected row: in bold where the header highlights it.
      const int precisa = Largura(QFontMetrics(FonteDoTitulo(*h)), titulo) + margem;
      if (precisa > h->sectionSize(c))
        falhas_.push_back({janela_, QStringLiteral("título de coluna cortado"), NomeDe(&g) + u'.' + titulo.trimmed(),
                           QStringLiteral("%1 > %2").arg(precisa).arg(h->sectionSize(c))});
    }
  }

  // A part smaller than its layout's least size squeezes what it holds.
  void ConferirLayout(const QWidget& w) {
    const QLayout* l = w.layout();
    if (!l || qobject_cast<const QScrollArea*>(w.parentWidget() ? w.parentWidget()->parentWidget() : nullptr))
      return;
    const QSize minimo = l->totalMinimumSize();
    if (w.width() < minimo.width() || w.height() < minimo.height())
      Falhar(QStringLiteral("menor que seu layout"), w, Tamanho(w.size()) + QStringLiteral(" < ") + Tamanho(minimo));
  }

  // Scrolling is for a screen too small: a window that scrolls while the
  // room around it would show everything opened too small.
  void ConferirRolagem(const QScrollArea& s, const QWidget& moldura) {
    const QWidget* conteudo = s.widget();
    if (!conteudo) return;
    const QSize precisa = s.widgetResizable() ? conteudo->minimumSizeHint().expandedTo(conteudo->minimumSize())
                                              : conteudo->size();
    const QSize ve = s.viewport()->size();
    const QSize janela = moldura.frameGeometry().size();
    const bool largura = precisa.width() > ve.width() && janela.width() < sala_.width();
    const bool altura = precisa.height() > ve.height() && janela.height() < sala_.height();
    if (largura || altura)
      Falhar(QStringLiteral("rola com espaço livre"), s,
             Tamanho(precisa) + QStringLiteral(" em ") + Tamanho(ve) + QStringLiteral(", janela ") + Tamanho(janela));
  }

  QString janela_;
  QSize sala_;
  std::vector<Falha>& falhas_;
};

// The room of a window: the MDI area for a child, else the screen below
// the main menu bar.
QSize SalaDaJanela(const QWidget& moldura, const QMainWindow& principal, QSize area, QSize tela) {
  if (!moldura.isWindow()) return area;
  return QSize(tela.width(), tela.height() - BaseDoMenuPrincipal(principal));
}

void ConferirCorte(const QString& janela, const QWidget& form, const QWidget& moldura, const QMainWindow& principal,
                   QSize area, QSize tela, std::vector<Falha>& falhas) {
  ConferenciaCorte(janela, SalaDaJanela(moldura, principal, area, tela), falhas).Conferir(form, moldura);
}
}  // namespace
