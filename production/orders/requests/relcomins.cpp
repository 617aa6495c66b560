#include "production/orders/requests/relcomins.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "business/grade_celulas.h"
#include "business/sql_meu.h"
#include "production/orders/requests/colunas_grade.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/registro.h"
#include "production/orders/requests/insumos_comprar.h"
#include "reports/engine/arel_form.h"
#include "ui_relcomins.h"

namespace {

// Number, date and note of a request at 2, 52 and 162 pixels.
class DelegadoPedidosCompra : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
    QStyleOptionViewItem o(opcao);
    initStyleOption(&o, indice);
    const QStringList partes = o.text.split(u'\t');
    o.text.clear();
    QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &o, pintor, o.widget);
    pintor->save();
    pintor->setPen(o.palette.color(o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    const int inicios[] = {2, 52, 162};
    for (int i = 0; i < 3 && i < partes.size(); ++i)
      pintor->drawText(o.rect.adjusted(inicios[i], 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, partes[i]);
    pintor->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
    const QString nota = indice.data().toString().section(u'\t', 2);
    return {162 + opcao.fontMetrics.horizontalAdvance(nota) + 4, opcao.fontMetrics.height() + 2};
  }
};

const std::vector<ColunaVisivel> ColunasInsumo = {
    {ColunaCompra::Referencia, "Código", 13},      {ColunaCompra::Nome, "Mercadoria/Insumo", 30},
    {ColunaCompra::Etapa, "Etapa", 10},            {ColunaCompra::Unidade, "Un", 2},
    {ColunaCompra::Necessidade, "Qtde Prevista", 8}, {ColunaCompra::Estoque, "Est. Estimado", 10},
    {ColunaCompra::Minimo, "Est. Mínimo", 10},       {ColunaCompra::Sugestao, "Sugestão", 10},
    {ColunaCompra::TotCompra, "Qtde a Comprar", 10},
};

QString Quantidade10(const Decimal& v) { return v.Arredondar(3).Formatar(3, false).rightJustified(10); }

}  // namespace

tRelComIns::tRelComIns(QWidget* dono) : TForm(dono) {
  Ui::tRelComIns ui;
  ui.setupUi(this);
  lbPed = ui.lbPed, sg = ui.sg, bConRel = ui.bConRel, bImp = ui.bImp;
  lbPed->setItemDelegate(new DelegadoPedidosCompra(lbPed));
  // The cell's padding on top of the letters.
  PrepararColunasGrade(sg, ColunaCompra::Total, ColunasInsumo, 8);
  sg->verticalHeader()->setDefaultSectionSize(sg->fontMetrics().height() + 4);
  sg->installEventFilter(this);
  connect(lbPed, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* i) { Calcular(lbPed->row(i)); });
  // The output settings live in the report wizard, when it is installed.
  bConRel->setVisible(FormularioRegistrado(QStringLiteral("TAssRel")));
  connect(bConRel, &QPushButton::clicked, this, [this] {
    TAssRel assistente;
    assistente.ConfiguraRelatorio(PastaSistema, QStringLiteral("config.ini"), Name());
  });
  OnShow = [this](TForm&) {
    ListarPedidos();
    lbPed->setFocus();
  };
}

void tRelComIns::ListarPedidos() {
  lbPed->clear();
  const ResultadoPg r = ExecutarMeu(QStringLiteral(
      "select cod, coalesce(to_char(datpedpro, 'DD/MM/YYYY'), ''), coalesce(obs, '') from pedpro where sit = 1 "
      "order by datpedpro, cod"));
  for (int l = 0; l < r.Linhas(); ++l) {
    auto* item = new QListWidgetItem(QStringLiteral("%1\t%2\t%3")
                                         .arg(InteiroEm(r, l, 0), 4, 10, QLatin1Char('0'))
                                         .arg(TextoEm(r, l, 1), TextoEm(r, l, 2)),
                                     lbPed);
    item->setData(Qt::UserRole, InteiroEm(r, l, 0));
  }
}

void tRelComIns::Calcular(int linhaLista) {
  sg->setRowCount(0);
  if (linhaLista < 0 || linhaLista >= lbPed->count()) return;
  const std::vector<InsumoComprar> insumos = InsumosAComprar(lbPed->item(linhaLista)->data(Qt::UserRole).toInt());
  sg->setRowCount(static_cast<int>(insumos.size()));
  for (int r = 0; r < sg->rowCount(); ++r) {
    const InsumoComprar& i = insumos[r];
    DefinirCelula(sg, r, ColunaCompra::TipoSecao, QString::number(i.tipSecao));
    DefinirCelula(sg, r, ColunaCompra::Referencia, i.codBar);
    DefinirCelula(sg, r, ColunaCompra::Nome, i.mer);
    DefinirCelula(sg, r, ColunaCompra::Etapa, i.etapa);
    DefinirCelula(sg, r, ColunaCompra::Unidade, i.uni);
    DefinirCelula(sg, r, ColunaCompra::Necessidade, i.necessidade.Formatar(4, false).append(u'0').rightJustified(11));
    if (!i.encontrado) continue;
    DefinirCelula(sg, r, ColunaCompra::Estoque, Quantidade10(i.estoque));
    DefinirCelula(sg, r, ColunaCompra::Minimo, Quantidade10(i.estoqueMinimo));
    DefinirCelula(sg, r, ColunaCompra::Sugestao, Quantidade10(i.sugestao));
    DefinirCelula(sg, r, ColunaCompra::TotCompra, Quantidade10(i.sugestao));
    for (int c : {ColunaCompra::Necessidade, ColunaCompra::Estoque, ColunaCompra::Minimo, ColunaCompra::Sugestao,
                  ColunaCompra::TotCompra})
      sg->item(r, c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  if (sg->rowCount() > 0) sg->setCurrentCell(0, ColunaCompra::Referencia);
}

bool tRelComIns::eventFilter(QObject* alvo, QEvent* evento) {
  if (alvo == sg && evento->type() == QEvent::KeyPress) {
    const QString texto = static_cast<QKeyEvent*>(evento)->text();
    if (texto.size() == 1 && texto.at(0).isDigit()) {
      PerguntarQuantidade(texto);
      return true;
    }
  }
  return TForm::eventFilter(alvo, evento);
}

void tRelComIns::PerguntarQuantidade(const QString& digito) {
  const int r = sg->currentRow();
  if (r < 0) return;
  int resultado = 0;
  QString resposta;
  PerguntarValor(QStringLiteral("Quantidade"), QString(), digito, 0, resultado, resposta);
  if (resposta.isEmpty()) return;
  DefinirCelula(sg, r, ColunaCompra::TotCompra, Quantidade10(Decimal::DeDouble(ConverterReal(resposta))));
  sg->item(r, ColunaCompra::TotCompra)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}
