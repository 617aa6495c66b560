#include "production/orders/requests/movbaiinspro.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "business/grade_celulas.h"
#include "business/sql_meu.h"
#include "production/orders/requests/colunas_grade.h"
#include "production/orders/requests/grade_pedido.h"
#include "production/orders/requests/pedido_producao.h"
#include "ui_movbaiinspro.h"

namespace {

constexpr int RecuoCaminho = 15;

// The name cell: one "|"-separated part per text line, each indented more.
class DelegadoCaminho : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
    QStyleOptionViewItem o(opcao);
    initStyleOption(&o, indice);
    const QStringList partes = o.text.split(u'|');
    o.text.clear();
    QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &o, pintor, o.widget);
    const int altura = o.fontMetrics.height();
    pintor->save();
    pintor->setPen(o.palette.color(o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    for (int i = 0; i < partes.size(); ++i)
      pintor->drawText(QRect(o.rect.left() + 2 + i * RecuoCaminho, o.rect.top() + i * altura, o.rect.width(), altura),
                       Qt::AlignLeft | Qt::AlignVCenter, partes[i]);
    pintor->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
    const QStringList partes = indice.data().toString().split(u'|');
    int largura = 0;
    for (int i = 0; i < partes.size(); ++i)
      largura = std::max(largura, i * RecuoCaminho + opcao.fontMetrics.horizontalAdvance(partes[i]) + 4);
    return {largura, static_cast<int>(partes.size()) * opcao.fontMetrics.height() + 2};
  }
};

const std::vector<ColunaVisivel> ColunasBaixa = {{ColunaPedido::Nome, "Insumo", 30},
                                    {ColunaPedido::Unidade, "Un", 2},
                                    {ColunaPedido::QtdPrev, "Qtde Prev. Composição", 11},
                                    {ColunaPedido::PrevProd, "Qtde Prev. Produção", 11}};

// The names of the lines above row r of the request grid, outermost first,
// each followed by "|".
QString CaminhoAcima(const QTableWidget* g, int r) {
  QString caminho;
  int nivel = Celula(g, r, ColunaPedido::Nivel).toInt();
  for (int i = r - 1; i >= 0 && nivel > 0; --i) {
    const int n = Celula(g, i, ColunaPedido::Nivel).toInt();
    if (n >= nivel) continue;
    caminho.prepend(Celula(g, i, ColunaPedido::Nome) + u'|');
    nivel = n;
  }
  return caminho;
}

}  // namespace

TmovBaiInsPro::TmovBaiInsPro(QWidget* dono) : TForm(dono) {
  Ui::TmovBaiInsPro ui;
  ui.setupUi(this);
  eCodIns = ui.eCodIns, eMer = ui.eMer, eQuaRea = ui.eQuaRea, sg = ui.sg, bCon = ui.bCon, bCan = ui.bCan;
  // Widths of the request grid's letters plus 4 pixels.
  PrepararColunasGrade(sg, ColunaPedido::Total, ColunasBaixa, 4);
  sg->setItemDelegateForColumn(ColunaPedido::Nome, new DelegadoCaminho(sg));
  connect(eCodIns, &QLineEdit::textChanged, this, [this] { BuscarInsumo(); });
  connect(bCon, &QPushButton::clicked, this, [this] { bConClick(); });
  connect(bCan, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TmovBaiInsPro::Preparar(int codPedPro, const QTableWidget* gradePedido, std::function<void()> reconstruir) {
  codPedPro_ = codPedPro;
  gradePedido_ = gradePedido;
  reconstruir_ = std::move(reconstruir);
}

void TmovBaiInsPro::BuscarInsumo() {
  codMer_ = 0;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, coalesce(mer, '') from mercador where codbar = $1 order by cod limit 1"),
      {eCodIns->text().trimmed()});
  if (r.Linhas() > 0) codMer_ = InteiroEm(r, 0, 0);
  bCon->setEnabled(codMer_ > 0);
  eMer->setText(codMer_ > 0 ? TextoEm(r, 0, 1) : QString());
  Listar();
}

void TmovBaiInsPro::Listar() {
  sg->setRowCount(0);
  if (!gradePedido_ || codMer_ <= 0) return;
  for (int r = 0; r < gradePedido_->rowCount(); ++r) {
    if (Celula(gradePedido_, r, ColunaPedido::Mercadoria).toInt() != codMer_) continue;
    if (!Celula(gradePedido_, r, ColunaPedido::QtdReal).trimmed().isEmpty()) continue;
    const int n = sg->rowCount();
    sg->insertRow(n);
    for (int c = 0; c < ColunaPedido::Total; ++c) DefinirCelula(sg, n, c, Celula(gradePedido_, r, c));
    const std::optional<Decimal> aplicada = LerQuantidadeDigitada(Celula(gradePedido_, r, ColunaPedido::Aplicada));
    const std::optional<Decimal> prevista = LerQuantidadeDigitada(Celula(gradePedido_, r, ColunaPedido::QtdPrev));
    DefinirCelula(sg, n, ColunaPedido::PrevProd,
                  QuantidadePedido(aplicada.value_or(Decimal()) * prevista.value_or(Decimal())));
    DefinirCelula(sg, n, ColunaPedido::Nome, CaminhoAcima(gradePedido_, r) + Celula(gradePedido_, r, ColunaPedido::Nome));
  }
  sg->resizeRowsToContents();
  if (sg->rowCount() > 0) sg->setCurrentCell(0, ColunaPedido::Nome);
}

void TmovBaiInsPro::bConClick() {
  const int r = sg->currentRow();
  if (sg->rowCount() == 0 || r < 0) return;
  const int linha = Celula(sg, r, ColunaPedido::Codigo).toInt();
  const ResultadoBaixa resultado = BaixarInsumo(codPedPro_, linha, codMer_, eQuaRea->text());
  if (resultado == ResultadoBaixa::ValorIncorreto) {
    eQuaRea->setFocus();
    return;
  }
  eCodIns->setFocus();
  if (reconstruir_) reconstruir_();
  Listar();
}
