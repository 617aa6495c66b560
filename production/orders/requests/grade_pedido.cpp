#include "production/orders/requests/grade_pedido.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "business/grade_celulas.h"
#include "production/orders/requests/colunas_grade.h"

const QString TracoEtapa = QStringLiteral("----------");
const QString TracoQuantidade = QStringLiteral("-----------");

namespace {

// The role holding a row's level (grid depth) and its picture kind.
constexpr int PapelNivel = Qt::UserRole + 1;
constexpr int PapelFigura = Qt::UserRole + 2;
constexpr int RecuoPorNivel = 15;
constexpr int MargemCelula = 8;

enum class FiguraLinha { Produto, Produzido, Insumo };

QIcon IconeDe(FiguraLinha f) {
  QStyle* s = QApplication::style();
  switch (f) {
    case FiguraLinha::Produto: return s->standardIcon(QStyle::SP_DirIcon);
    case FiguraLinha::Produzido: return s->standardIcon(QStyle::SP_FileDialogDetailedView);
    default: return s->standardIcon(QStyle::SP_FileIcon);
  }
}

// Draws the name cell indented by its level, after its picture.
class DelegadoNomeNivel : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
    QStyleOptionViewItem o(opcao);
    initStyleOption(&o, indice);
    const int nivel = indice.data(PapelNivel).toInt();
    // The background across the whole cell, then the indented content.
    QApplication::style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &o, pintor, o.widget);
    o.rect.adjust(nivel * RecuoPorNivel, 0, 0, 0);
    QStyledItemDelegate::paint(pintor, o, indice);
  }
  QSize sizeHint(const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
    QSize s = QStyledItemDelegate::sizeHint(opcao, indice);
    s.rwidth() += indice.data(PapelNivel).toInt() * RecuoPorNivel;
    return s;
  }
};

const std::vector<ColunaVisivel> ColunasVisiveis = {
    {ColunaPedido::Nivel, "Nivel", 10},            {ColunaPedido::TipoSecao, "Tipo", 3},
    {ColunaPedido::Referencia, "Código", 13},      {ColunaPedido::Nome, "Mercadoria/Insumo", 30},
    {ColunaPedido::Etapa, "Etapa", 10},            {ColunaPedido::Unidade, "Un", 2},
    {ColunaPedido::QtdPrev, "Qtde Prevista", 11},  {ColunaPedido::QtdReal, "Qtde Real", 11},
    {ColunaPedido::PrevPro, "Prod. Prevista", 8},  {ColunaPedido::RealPro, "Prod. Real", 8},
    {ColunaPedido::VlrMat, "Valor Material", 11},
};

QString Opcional(const std::optional<Decimal>& v) { return v ? QuantidadePedido(*v) : QString(); }

void PreencherLinha(QTableWidget* sg, int r, const LinhaPedido& l) {
  using namespace ColunaPedido;
  DefinirCelula(sg, r, TipoSecao, l.tipSecao < 0 ? QString() : QString::number(l.tipSecao));
  DefinirCelula(sg, r, Codigo, QStringLiteral("%1").arg(l.cod, 10, 10, QLatin1Char('0')));
  DefinirCelula(sg, r, Mercadoria, QString::number(l.codMerSla));
  DefinirCelula(sg, r, Nivel, QStringLiteral("%1").arg(l.niv + 1, 4, 10, QLatin1Char('0')));
  DefinirCelula(sg, r, Referencia, l.codBar);
  DefinirCelula(sg, r, Nome, l.mer);
  DefinirCelula(sg, r, Unidade, l.uni);
  DefinirCelula(sg, r, VlrMat, QuantidadePedido(l.valCusCal));
  DefinirCelula(sg, r, PrevPro, ProducaoPedido(l.quaPrePro));
  DefinirCelula(sg, r, RealPro, ProducaoPedido(l.quaReaPro));
  if (l.Produto()) {
    DefinirCelula(sg, r, Etapa, TracoEtapa);
    DefinirCelula(sg, r, QtdPrev, TracoQuantidade);
    DefinirCelula(sg, r, QtdReal, TracoQuantidade);
  } else {
    DefinirCelula(sg, r, Etapa, l.etapa);
    DefinirCelula(sg, r, QtdPrev, Opcional(l.quaPre));
    DefinirCelula(sg, r, QtdReal, Opcional(l.quaRea));
    DefinirCelula(sg, r, Aplicada, QuantidadePedido(l.producaoAplicada));
  }
  QTableWidgetItem* nome = sg->item(r, Nome);
  nome->setData(PapelNivel, l.profundidade);
  nome->setIcon(IconeDe(l.Produto()                   ? FiguraLinha::Produto
                        : TipoProduzido(l.tipSecao) ? FiguraLinha::Produzido
                                                    : FiguraLinha::Insumo));
  for (int c = 0; c < sg->columnCount(); ++c)
    if (QTableWidgetItem* i = sg->item(r, c)) {
      QFont f = i->font();
      f.setBold(l.Produto());
      i->setFont(f);
      i->setFlags(i->flags() & ~Qt::ItemIsEditable);
      if (c >= QtdPrev && c <= PrevProd) i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

}  // namespace

QString QuantidadePedido(const Decimal& v) { return v.Formatar(4, false).append(u'0').rightJustified(11); }

QString ProducaoPedido(const std::optional<Decimal>& v) {
  return v ? v->Arredondar(3).Formatar(3, false).rightJustified(8) : QString();
}

void PrepararGradePedido(QTableWidget* sg) {
  // A cell's padding on top of the letters, so that a bold unit is whole.
  PrepararColunasGrade(sg, ColunaPedido::Total, ColunasVisiveis, MargemCelula);
  // The grid's order: level, section type, then the rest.
  sg->horizontalHeader()->moveSection(sg->horizontalHeader()->visualIndex(ColunaPedido::Nivel), 0);
  DesenharNomesPorNivel(sg);
}

void DesenharNomesPorNivel(QTableWidget* sg, int colunaNome) {
  sg->setItemDelegateForColumn(colunaNome, new DelegadoNomeNivel(sg));
}

void PreencherGradePedido(QTableWidget* sg, const std::vector<LinhaPedido>& arvore) {
  const int selecionada = sg->currentRow();
  sg->setRowCount(0);
  sg->setRowCount(static_cast<int>(arvore.size()));
  for (int r = 0; r < static_cast<int>(arvore.size()); ++r) PreencherLinha(sg, r, arvore[r]);
  if (sg->rowCount() > 0) sg->setCurrentCell(std::clamp(selecionada, 0, sg->rowCount() - 1), ColunaPedido::Nome);
}
