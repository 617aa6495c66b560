#include "production/orders/requests/movcropedpro.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "business/grade_celulas.h"
#include "foundation/mensagem.h"
#include "production/orders/requests/grade_pedido.h"
#include "production/orders/requests/transferencias_pedido.h"
#include "ui_movcropedpro.h"

namespace {

constexpr int ColunaCodigoCro = 0, ColunaEtapaCro = 1, ColunaInicioCro = 2;
const QString FormatoDataCro = QStringLiteral("dd/MM/yyyy");

// The stage cell edited in a combo box offering the request's stages.
class DelegadoEtapas : public QStyledItemDelegate {
public:
  DelegadoEtapas(const QStringList& etapas, QObject* dono) : QStyledItemDelegate(dono), etapas_(etapas) {}
  QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem&, const QModelIndex&) const override {
    auto* c = new QComboBox(pai);
    c->setEditable(true);
    c->addItems(etapas_);
    return c;
  }
  void setEditorData(QWidget* editor, const QModelIndex& i) const override {
    static_cast<QComboBox*>(editor)->setCurrentText(i.data().toString());
  }
  void setModelData(QWidget* editor, QAbstractItemModel* m, const QModelIndex& i) const override {
    m->setData(i, static_cast<QComboBox*>(editor)->currentText());
  }

private:
  QStringList etapas_;
};

}  // namespace

QStringList EtapasDaGrade(const QTableWidget* sg) {
  QStringList etapas;
  for (int r = 0; r < sg->rowCount(); ++r) {
    const QString e = Celula(sg, r, ColunaPedido::Etapa).trimmed();
    if (e.isEmpty() || e.contains(QLatin1String("---")) || etapas.contains(e)) continue;
    etapas << e;
  }
  return etapas;
}

TmovCroPedPro::TmovCroPedPro(QWidget* dono) : TForm(dono) {
  Ui::TmovCroPedPro ui;
  ui.setupUi(this);
  gEta = ui.gEta, bIns = ui.bIns, bExc = ui.bExc, bOk = ui.bOk;
  gEta->setColumnCount(3);
  gEta->setHorizontalHeaderLabels({QString(), QStringLiteral("Etapa"), QStringLiteral("Inicio")});
  gEta->setColumnHidden(ColunaCodigoCro, true);
  gEta->verticalHeader()->setVisible(false);
  const int m = gEta->fontMetrics().horizontalAdvance(u'M');
  gEta->setColumnWidth(ColunaEtapaCro, 18 * m);
  gEta->setColumnWidth(ColunaInicioCro, 8 * m);
  connect(gEta, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) {
    if (!listando_) Gravar(i->row());
  });
  connect(bIns, &QPushButton::clicked, this, [this] { bInsClick(); });
  connect(bExc, &QPushButton::clicked, this, [this] { bExcClick(); });
  connect(bOk, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
}

void TmovCroPedPro::Preparar(int codPedPro, const QStringList& etapas) {
  codPedPro_ = codPedPro;
  etapas_ = etapas;
  gEta->setItemDelegateForColumn(ColunaEtapaCro, new DelegadoEtapas(etapas_, gEta));
  Listar();
}

void TmovCroPedPro::Listar() {
  listando_ = true;
  gEta->setRowCount(0);
  const std::vector<EtapaCronograma> etapas = CronogramaDoPedido(codPedPro_);
  gEta->setRowCount(static_cast<int>(etapas.size()));
  for (int r = 0; r < gEta->rowCount(); ++r) {
    DefinirCelula(gEta, r, ColunaCodigoCro, QString::number(etapas[r].cod));
    DefinirCelula(gEta, r, ColunaEtapaCro, etapas[r].eta);
    DefinirCelula(gEta, r, ColunaInicioCro, etapas[r].datIni.toString(FormatoDataCro));
  }
  listando_ = false;
}

// A date that does not read as dd/mm/yyyy is kept empty.
void TmovCroPedPro::Gravar(int linha) {
  const QDate inicio = QDate::fromString(Celula(gEta, linha, ColunaInicioCro).trimmed(), FormatoDataCro);
  GravarEtapaCronograma({Celula(gEta, linha, ColunaCodigoCro).toInt(), Celula(gEta, linha, ColunaEtapaCro).trimmed(),
                         inicio});
}

void TmovCroPedPro::bInsClick() {
  const int cod = InserirEtapaCronograma(codPedPro_);
  Listar();
  for (int r = 0; r < gEta->rowCount(); ++r)
    if (Celula(gEta, r, ColunaCodigoCro).toInt() == cod) gEta->setCurrentCell(r, ColunaEtapaCro);
}

void TmovCroPedPro::bExcClick() {
  const int r = gEta->currentRow();
  if (r < 0) return;
  if (ExibirMensagem(QStringLiteral("Excluindo Etapa"), QStringLiteral("Confirma exclusão da etapa selecionada?"), 2,
                     3) != 1)
    return;
  ExcluirEtapaCronograma(Celula(gEta, r, ColunaCodigoCro).toInt());
  Listar();
}
