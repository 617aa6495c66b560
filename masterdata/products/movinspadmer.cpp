#include "masterdata/products/movinspadmer.h"

#include <QApplication>
#include <QFontMetrics>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <functional>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/identificador.h"
#include "foundation/erros.h"
#include "foundation/geral/dicionario_leitura.h"
#include "ui_movinspadmer.h"

namespace {

// Code at the left edge, the name 7 "M" widths further.
class DuasColunasPadMer : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
    QStyleOptionViewItem o = opcao;
    initStyleOption(&o, indice);
    const QString texto = o.text;
    o.text.clear();
    const QWidget* w = o.widget;
    QStyle* estilo = w ? w->style() : QApplication::style();
    estilo->drawControl(QStyle::CE_ItemViewItem, &o, pintor, w);
    const QRect area = estilo->subElementRect(QStyle::SE_ItemViewItemText, &o, w);
    const int recuo = 7 * o.fontMetrics.horizontalAdvance(u'M');
    pintor->save();
    pintor->setPen(o.palette.color(o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    pintor->drawText(area, Qt::AlignLeft | Qt::AlignVCenter, texto.section(u'\t', 0, 0));
    pintor->drawText(area.adjusted(recuo, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, texto.section(u'\t', 1));
    pintor->restore();
  }
};

void MarcarTodosPadMer(QListWidget& lista, const std::function<Qt::CheckState(Qt::CheckState)>& nova) {
  for (int i = 0; i < lista.count(); ++i) lista.item(i)->setCheckState(nova(lista.item(i)->checkState()));
}

// Only names the dictionary declares reach the SQL.
void ConferirNomesPadMer(const QString& tabela, const QString& campo) {
  const LeituraDicionario dic;
  bool declarada = false;
  for (const QString& t : dic.Tabelas()) declarada = declarada || t.compare(tabela, Qt::CaseInsensitive) == 0;
  if (!declarada || !dic.TemCampo(tabela, campo) || !dic.TemCampo(tabela, QStringLiteral("cod")))
    throw tMeuErro(QStringLiteral("Tabela ou campo não encontrado no dicionário: ") + tabela + u'.' + campo);
}

}  // namespace

TmovInsPadMer::TmovInsPadMer(QWidget* dono) : TForm(dono) {
  Ui::TmovInsPadMer ui;
  ui.setupUi(this);
  clPadMer = ui.clPadMer;
  bTod = ui.bTod;
  bNen = ui.bNen;
  bInv = ui.bInv;
  bOk = ui.bOk;
  bCan = ui.bCan;
  clPadMer->setItemDelegate(new DuasColunasPadMer(clPadMer));
  connect(bTod, &QPushButton::clicked, this, [this] { MarcarTodosPadMer(*clPadMer, [](Qt::CheckState) { return Qt::Checked; }); });
  connect(bNen, &QPushButton::clicked, this, [this] { MarcarTodosPadMer(*clPadMer, [](Qt::CheckState) { return Qt::Unchecked; }); });
  connect(bInv, &QPushButton::clicked, this, [this] {
    MarcarTodosPadMer(*clPadMer, [](Qt::CheckState s) { return s == Qt::Checked ? Qt::Unchecked : Qt::Checked; });
  });
  connect(bOk, &QPushButton::clicked, this, [this] { FecharComResultado(*this, mrOk); });
  connect(bCan, &QPushButton::clicked, this, [this] { FecharComResultado(*this, mrCancel); });
  OnShow = [this](TForm&) { Listar(); };
}

void TmovInsPadMer::Listar() {
  ConferirNomesPadMer(tabela, campo);
  Consulta q;
  q.SetConnection(Conexao);
  q.SQL << QStringLiteral("select cod, ") + Identificador(campo) + QStringLiteral(" from ") + Identificador(tabela) +
               QStringLiteral(" order by ") + Identificador(campo);
  q.Open();
  clPadMer->clear();
  for (q.First(); !q.Eof(); q.Next()) {
    auto* item = new QListWidgetItem(q.Fields()[0]->AsString().trimmed() + u'\t' + q.Fields()[1]->AsString().trimmed(),
                                     clPadMer);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
}

QStringList TmovInsPadMer::CodigosMarcados() const {
  QStringList codigos;
  for (int i = 0; i < clPadMer->count(); ++i)
    if (clPadMer->item(i)->checkState() == Qt::Checked) codigos << clPadMer->item(i)->text().section(u'\t', 0, 0);
  return codigos;
}
