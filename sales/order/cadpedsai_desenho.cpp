// The sales order form: how the item grid and the tabs are drawn, the notes
// field's size from the dictionary, and the header's layout kept on close.
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QStyleOptionTab>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

#include "foundation/geral/telas.h"
#include "foundation/ini/ini.h"
#include "foundation/ui/dbedit.h"
#include "sales/order/cadpedsai.h"

namespace {
constexpr int ColunaMercadoriaDesenho = 4;

// The product column holds the name, then "\r" and the item's free
// description, whose lines are separated by "\r\n".
QStringList LinhasDescricaoDesenho(const QString& texto) {
  const int corte = texto.indexOf(u'\r');
  if (corte < 0) return {};
  QString resto = texto.mid(corte + 1);
  if (resto.startsWith(u'\n')) resto.remove(0, 1);
  QStringList linhas = resto.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
  while (!linhas.isEmpty() && linhas.last().trimmed().isEmpty()) linhas.removeLast();
  return linhas;
}

// The product's name at 2 pixels from the cell's corner; the description
// below it, one row height down, in a smaller type, 10 pixels in.
class DelegadoMercadoriaDesenho : public QStyledItemDelegate {
public:
  DelegadoMercadoriaDesenho(QTableWidget* grade) : QStyledItemDelegate(grade), grade_(grade) {}

  void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
    const QString texto = indice.data().toString();
    const QStringList descricao = LinhasDescricaoDesenho(texto);
    if (indice.column() != ColunaMercadoriaDesenho || descricao.isEmpty()) {
      QStyledItemDelegate::paint(pintor, opcao, indice);
      return;
    }
    QStyleOptionViewItem fundo = opcao;
    initStyleOption(&fundo, indice);
    fundo.text.clear();
    const QWidget* w = opcao.widget;
    (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &fundo, pintor, w);
    pintor->save();
    pintor->setPen(opcao.state & QStyle::State_Selected ? opcao.palette.highlightedText().color()
                                                         : opcao.palette.text().color());
    const QRect r = opcao.rect;
    const int altura = grade_->verticalHeader()->defaultSectionSize();
    pintor->drawText(QRect(r.left() + 2, r.top() + 2, r.width() - 4, altura - 2), Qt::AlignLeft | Qt::AlignTop,
                     texto.left(texto.indexOf(u'\r')));
    QFont menor = opcao.font;
    menor.setPointSize(8);
    pintor->setFont(menor);
    const int passo = QFontMetrics(menor).height();
    for (int i = 0; i < descricao.size(); ++i)
      pintor->drawText(QRect(r.left() + 10, r.top() + altura + i * passo, r.width() - 12, passo),
                       Qt::AlignLeft | Qt::AlignTop, descricao[i]);
    pintor->restore();
  }

private:
  QTableWidget* grade_;
};

// A tab's caption at 2 pixels from the tab's top-left corner, in the
// colour the form gives the tab.
class EstiloAbasDesenho : public QProxyStyle {
public:
  void drawControl(ControlElement elemento, const QStyleOption* opcao, QPainter* pintor,
                   const QWidget* w) const override {
    const auto* aba = qstyleoption_cast<const QStyleOptionTab*>(opcao);
    if (elemento != CE_TabBarTabLabel || !aba) {
      QProxyStyle::drawControl(elemento, opcao, pintor, w);
      return;
    }
    pintor->save();
    pintor->setPen(aba->palette.color(w ? w->foregroundRole() : QPalette::WindowText));
    pintor->drawText(aba->rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, aba->text);
    pintor->restore();
  }
};
}  // namespace

void tcadPedSai::PrepararDesenho() {
  sgIte->setItemDelegateForColumn(ColunaMercadoriaDesenho, new DelegadoMercadoriaDesenho(sgIte));
  connect(sgIte, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (item->column() == ColunaMercadoriaDesenho) AjustarAlturaItem(item->row());
  });
  auto* estilo = new EstiloAbasDesenho;
  estilo->setParent(PageControl1->tabBar());
  PageControl1->tabBar()->setStyle(estilo);
  connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PintarAbas(); });
  PintarAbas();
}

// A row with a description is as high as one row per line plus its own.
void tcadPedSai::AjustarAlturaItem(int linha) {
  const QTableWidgetItem* item = sgIte->item(linha, ColunaMercadoriaDesenho);
  const int linhas = item ? static_cast<int>(LinhasDescricaoDesenho(item->text()).size()) : 0;
  sgIte->setRowHeight(linha, sgIte->verticalHeader()->defaultSectionSize() * (1 + linhas));
}

// The active tab's caption in black, the others grey (the tab bar's style
// draws it at 2 pixels from the tab's corner).
void tcadPedSai::PintarAbas() {
  QTabBar* abas = PageControl1->tabBar();
  for (int i = 0; i < abas->count(); ++i)
    abas->setTabTextColor(i, i == PageControl1->currentIndex() ? QColor(Qt::black) : QColor(Qt::gray));
}

// The notes field as the dictionary declares it: a character column of
// size n takes at most n characters; a text, blob or bytea column any.
void tcadPedSai::AplicarTipoObs() {
  const QString tipo = LerValorIni(QStringLiteral("\\ini\\tabelas.ini"), QStringLiteral("PedSai.campos"),
                                   QStringLiteral("obs"), QStringLiteral("char(1)"))
                           .trimmed()
                           .toLower();
  static const QRegularExpression caracteres(
      QStringLiteral(R"(^(char|character|varchar|character varying)\s*\(\s*(\d+)\s*\))"));
  const QRegularExpressionMatch m = caracteres.match(tipo);
  eObs->setMaxLength(m.hasMatch() ? m.captured(2).toInt() : 32767);
}

void tcadPedSai::ConcluirCriacao() {
  AplicarTipoObs();
  layoutCabecalho_.clear();
  auto* cabecalho = findChild<QWidget*>(QStringLiteral("sbDad"));
  if (!cabecalho) return;
  for (QWidget* w : cabecalho->findChildren<QWidget*>())
    if (!w->objectName().isEmpty()) layoutCabecalho_.insert(w->objectName(), w->geometry());
}

void tcadPedSai::GravarLayoutCabecalho() {
  auto* cabecalho = findChild<QWidget*>(QStringLiteral("sbDad"));
  if (!cabecalho) return;
  bool mudou = false;
  for (QWidget* w : cabecalho->findChildren<QWidget*>())
    if (!w->objectName().isEmpty() && layoutCabecalho_.value(w->objectName(), w->geometry()) != w->geometry())
      mudou = true;
  if (mudou) GravarLayoutTela(*this, *cabecalho);
}
