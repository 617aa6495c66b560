#pragma once
// What the check of every window looks at in one open window: captions,
// grid headers, sizes, menus and title, each fault a row of the report.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTableView>
#include <QToolBar>
#include <QWidget>
#include <vector>

#include "foundation/db/dataset.h"
#include "foundation/ini/ini.h"
#include "foundation/ui/dbgrid_modelo.h"
#include "foundation/sessao/sessao.h"
#include "testsupport/textos_tela.h"

namespace {

// One fault: the window (its menu path), its kind, the component and the
// detail (sizes and texts, shown but not part of the fault's identity).
struct Falha {
  QString janela;
  QString tipo;
  QString componente;
  QString detalhe;
  QString Chave() const { return janela + QStringLiteral(" | ") + tipo + QStringLiteral(" | ") + componente; }
};

// The raw names of the shipped dictionary: every column name, as declared
// and in lower case, except those the dictionary itself gives as a caption
// (a column "CFO" captioned "CFO").
class NomesCrus {
public:
  NomesCrus() {
    const TIni dic(QStringLiteral("\\ini\\tabelas.ini"));
    QSet<QString> legendas;
    for (const QString& secao : dic.ReadSections()) {
      const bool campos = secao.endsWith(QLatin1String(".campos"), Qt::CaseInsensitive);
      const bool rotulos = secao.endsWith(QLatin1String(".displaylabel"), Qt::CaseInsensitive);
      if (!campos && !rotulos) continue;
      for (const QString& linha : dic.ReadSection(secao, true)) {
        const qsizetype igual = linha.indexOf(u'=');
        const QString chave = linha.left(igual).trimmed();
        if (campos) {
          nomes_ << chave << chave.toLower();
        } else if (igual > 0) {
          legendas << linha.mid(igual + 1).trimmed();
        }
      }
    }
    for (const QString& l : legendas) nomes_.remove(l);
    legendas_ = legendas;
  }
  bool Cru(const QString& texto) const { return !texto.isEmpty() && nomes_.contains(texto); }
  // A caption the dictionary gives some column.
  bool Legenda(const QString& texto) const { return legendas_.contains(texto); }
  qsizetype Quantos() const { return nomes_.size(); }

private:
  QSet<QString> nomes_;
  QSet<QString> legendas_;
};

// The text as shown: mnemonics out ("&&" stays one "&"), trimmed.
QString TextoVisivel(const QString& texto) {
  QString saida;
  for (qsizetype i = 0; i < texto.size(); ++i) {
    if (texto[i] == u'&' && i + 1 < texto.size()) ++i;
    saida += texto[i];
  }
  return saida.trimmed();
}

QString NomeDe(const QWidget* w) {
  const QString nome = w->objectName();
  return (nome.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : nome);
}

QString Tamanho(QSize s) { return QString::number(s.width()) + u'x' + QString::number(s.height()); }

class InspecaoJanela {
public:
  // janela: the menu path the fault rows carry; limite: the room the window
  // has (the MDI area's viewport, or the screen for a window of its own).
  InspecaoJanela(QString janela, const NomesCrus& crus, QSize limite, std::vector<Falha>& falhas)
      : janela_(std::move(janela)), crus_(crus), limite_(limite), falhas_(falhas) {}

  // form: the window's contents; moldura: what takes room on the screen
  // (its sub-window, or the form itself).
  void Conferir(QWidget& form, QWidget& moldura) {
    ConferirTamanho(form, moldura);
    ConferirTitulo(moldura.windowTitle().isEmpty() ? form.windowTitle() : moldura.windowTitle());
    for (QWidget* w : form.findChildren<QWidget*>()) {
      if (!w->isVisible() || DentroDeGradeOuMenu(w, form)) continue;
      if (auto* l = qobject_cast<QLabel*>(w)) ConferirRotulo(*l);
      if (auto* g = qobject_cast<QTableView*>(w)) ConferirCabecalhos(*g);
      if (auto* b = qobject_cast<QMenuBar*>(w)) ConferirMenus(*b);
      ConferirDica(*w);
      ConferirDentroDoPai(*w, form);
    }
  }

private:
  void Falhar(const QString& tipo, const QString& componente, const QString& detalhe = {}) {
    falhas_.push_back({janela_, tipo, componente, detalhe});
  }

  // Cells, headers and scroll bars belong to their view; menus pop up.
  static bool DentroDeGradeOuMenu(const QWidget* w, const QWidget& form) {
    for (const QWidget* p = w->parentWidget(); p && p != &form; p = p->parentWidget())
      if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QScrollBar*>(p)) return true;
    return qobject_cast<const QScrollBar*>(w) != nullptr;
  }

  void ConferirTamanho(const QWidget& form, const QWidget& moldura) {
    const QSize s = moldura.frameGeometry().size();
    if (s.width() > limite_.width() || s.height() > limite_.height())
      Falhar(QStringLiteral("janela maior que a área"), NomeDe(&form), Tamanho(s) + QStringLiteral(" > ") + Tamanho(limite_));
    if (form.height() < 40 || form.width() < 80)
      Falhar(QStringLiteral("janela sem conteúdo"), NomeDe(&form), Tamanho(form.size()));
  }

  void ConferirTitulo(const QString& titulo) {
    static const QRegularExpression caminho(QStringLiteral("(^|[\\s\\[(])(/[^/\\s]+){2,}"));
    if (titulo.contains(PastaSistema) || caminho.match(titulo).hasMatch())
      Falhar(QStringLiteral("caminho no título"), QString(), titulo);
  }

  void ConferirRotulo(const QLabel& l) {
    if (l.textFormat() == Qt::RichText || Qt::mightBeRichText(l.text()) || !l.pixmap().isNull()) return;
    const QString texto = TextoVisivel(l.text());
    const QString base = texto.endsWith(u':') ? texto.chopped(1).trimmed() : texto;
    if (texto.endsWith(u':') && base.isEmpty()) Falhar(QStringLiteral("rótulo sem legenda"), NomeDe(&l), l.text());
    if (crus_.Cru(base) || PareceNomeDeCampo(base)) Falhar(QStringLiteral("rótulo com nome de coluna"), NomeDe(&l), l.text());
    if (!l.buddy() && l.text().remove(QStringLiteral("&&")).contains(u'&'))
      Falhar(QStringLiteral("rótulo mostra &"), NomeDe(&l), l.text());
    // A caption whose box was hidden captions nothing (or another box laid in its place).
    if (l.buddy() && !texto.isEmpty() && !l.buddy()->isVisible())
      Falhar(QStringLiteral("legenda sem sua caixa"), NomeDe(&l), l.text());
  }

  // A title that is a column name, a name as the program writes one, or
  // the field's own name where its data set gives it no caption.
  void ConferirCabecalhos(const QTableView& g) {
    const QAbstractItemModel* m = g.model();
    const QHeaderView* h = g.horizontalHeader();
    if (!m || !h || !h->isVisible()) return;
    const auto* dados = dynamic_cast<const TDBGridModelo*>(m);
    for (int c = 0; c < m->columnCount(); ++c) {
      if (h->isSectionHidden(c) || h->sectionSize(c) <= 0) continue;
      const QString titulo = m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().trimmed();
      const TField* campo = dados ? dados->Campo(c) : nullptr;
      const bool semLegenda = campo && campo->DisplayLabel.isEmpty() && !crus_.Legenda(titulo);
      if (crus_.Cru(titulo) || PareceNomeDeCampo(titulo) || semLegenda)
        Falhar(QStringLiteral("coluna com nome de campo"), NomeDe(&g) + u'.' + titulo);
    }
  }

  void ConferirMenus(const QMenuBar& barra) {
    QList<QAction*> visiveis;
    for (QAction* a : barra.actions())
      if (a->isVisible() && !a->isSeparator()) visiveis << a;
    QSet<QString> titulos;
    for (int i = 0; i < visiveis.size(); ++i) {
      const QString t = TextoVisivel(visiveis[i]->text());
      if (titulos.contains(t)) Falhar(QStringLiteral("menu repetido"), NomeDe(&barra) + u'.' + t);
      titulos << t;
      for (int j = i + 1; j < visiveis.size(); ++j)
        if (barra.actionGeometry(visiveis[i]).intersects(barra.actionGeometry(visiveis[j])))
          Falhar(QStringLiteral("menus sobrepostos"),
                 NomeDe(&barra) + u'.' + t + u'/' + TextoVisivel(visiveis[j]->text()));
      if (const QMenu* menu = visiveis[i]->menu()) ConferirEntradas(*menu, NomeDe(&barra) + u'.' + t);
    }
  }

  // An entry of a window's menu ("Localizar", "Ordem") reads as captions:
  // never a column's name, nor names or captions joined as a key writes
  // them ("codbar,codpad,codtam", "Referência_Cor_Tamanho").
  void ConferirEntradas(const QMenu& menu, const QString& onde) {
    static const QRegularExpression juntas(QStringLiteral("[,;_]"));
    for (QAction* a : menu.actions()) {
      if (!a->isVisible() || a->isSeparator()) continue;
      const QString t = TextoVisivel(a->text());
      if (const QMenu* sub = a->menu()) {
        ConferirEntradas(*sub, onde + u'.' + t);
        continue;
      }
      bool cru = t.contains(u'_');
      for (const QString& parte : t.split(juntas, Qt::SkipEmptyParts))
        cru = cru || crus_.Cru(parte.trimmed()) || PareceNomeDeCampo(parte.trimmed());
      if (cru) Falhar(QStringLiteral("entrada com nome de campo"), onde + u'.' + t);
    }
  }

  // A button, group or toolbar smaller than it needs hides part of itself.
  void ConferirDica(const QWidget& w) {
    const bool conta = qobject_cast<const QPushButton*>(&w) || qobject_cast<const QRadioButton*>(&w) ||
                       qobject_cast<const QCheckBox*>(&w) || qobject_cast<const QGroupBox*>(&w) ||
                       qobject_cast<const QToolBar*>(&w);
    if (!conta || qobject_cast<const QToolBar*>(w.parentWidget())) return;
    const QSize dica = w.sizeHint();
    if (!dica.isValid()) return;
    if (w.width() < dica.width() || w.height() < dica.height())
      Falhar(QStringLiteral("menor que o necessário"), NomeDe(&w), Tamanho(w.size()) + QStringLiteral(" < ") + Tamanho(dica));
  }

  // A control placed outside its container is cut.
  void ConferirDentroDoPai(const QWidget& w, const QWidget& form) {
    const QWidget* pai = w.parentWidget();
    if (!pai || &w == &form || qobject_cast<const QAbstractScrollArea*>(pai->parentWidget()) ||
        qobject_cast<const QToolBar*>(pai) || qobject_cast<const QMenuBar*>(pai))
      return;
    const QRect r = w.geometry();
    if (r.isEmpty()) return;
    if (r.left() < -1 || r.top() < -1 || r.right() > pai->width() || r.bottom() > pai->height())
      Falhar(QStringLiteral("cortado pelo contêiner"), NomeDe(pai) + u'/' + NomeDe(&w),
             QStringLiteral("%1,%2 %3 em %4").arg(r.x()).arg(r.y()).arg(Tamanho(r.size()), Tamanho(pai->size())));
  }

  QString janela_;
  const NomesCrus& crus_;
  QSize limite_;
  std::vector<Falha>& falhas_;
};
}  // namespace
