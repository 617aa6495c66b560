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
#include "sales/order/itementry/desenho_descricao_item.h"

namespace {
constexpr int ColunaMercadoriaDesenho = 4;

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
  DesenharDescricaoItens(sgIte, ColunaMercadoriaDesenho, DelegadoDescricaoItem::Passo::AlturaFonte);
  auto* estilo = new EstiloAbasDesenho;
  estilo->setParent(PageControl1->tabBar());
  PageControl1->tabBar()->setStyle(estilo);
  connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PintarAbas(); });
  PintarAbas();
}

// A row with a description is as high as one row per line plus its own.
void tcadPedSai::AjustarAlturaItem(int linha) { AjustarAlturaDescricaoItem(sgIte, linha, ColunaMercadoriaDesenho); }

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
