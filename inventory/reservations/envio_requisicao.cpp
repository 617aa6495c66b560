#include "inventory/reservations/envio_requisicao.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

#include "business/grade_celulas.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/editbarr.h"
#include "foundation/ui/form.h"
#include "foundation/ui/paineis.h"
#include "sales/order/itementry/movinspro.h"
#include "ui_envreqmat.h"

namespace {

struct TituloColuna {
  const char* titulo;
  int largura;   // characters; 0 hidden
};
const TituloColuna kColunasEnvio[PainelEnvioRequisicao::cColunas] = {
    {"", 3},  {"", 0}, {"", 0}, {"Referência", 13}, {"Tam", 10}, {"Cor", 10}, {"Saldo", 0}, {"Entregando", 10},
    {"Lote", 10}, {"Produto", 60},
};

QTableWidgetItem* Fixo(const QString& texto) {
  auto* i = new QTableWidgetItem(texto);
  i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return i;
}

}  // namespace

PainelEnvioRequisicao::PainelEnvioRequisicao(QWidget* pai) : QFrame(pai) {
  Ui::pEnvReqMat ui;
  ui.setupUi(this);
  gIteReqMat = ui.gIteReqMat, bIns = ui.bIns, bZer = ui.bZer, eQuaTot = ui.eQuaTot;
  bConfirmar = ui.bbEnvio->button(QDialogButtonBox::Ok);
  bCancelar = ui.bbEnvio->button(QDialogButtonBox::Cancel);
  bConfirmar->setObjectName(QStringLiteral("bConfirmar"));
  bCancelar->setObjectName(QStringLiteral("bCancelar"));
  bCancelar->setText(QStringLiteral("Cancelar"));
  LigarBotoesPainel(bConfirmar, bCancelar);
  gIteReqMat->setColumnCount(cColunas);
  gIteReqMat->verticalHeader()->hide();
  const int m = gIteReqMat->fontMetrics().horizontalAdvance(QLatin1Char('M'));
  for (int c = 0; c < cColunas; ++c) {
    gIteReqMat->setHorizontalHeaderItem(c, new QTableWidgetItem(QString::fromUtf8(kColunasEnvio[c].titulo)));
    gIteReqMat->setColumnWidth(c, kColunasEnvio[c].largura * m / 2 + 16);
    gIteReqMat->setColumnHidden(c, kColunasEnvio[c].largura == 0);
  }
  gIteReqMat->horizontalHeader()->setStretchLastSection(true);
  connect(bIns, &QPushButton::clicked, this, [this] { InserirClick(); });
  connect(bZer, &QPushButton::clicked, this, [this] { Zerar(); });
  connect(gIteReqMat, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) { EntregandoMudou(i); });
  hide();
}

void PainelEnvioRequisicao::Preencher(const std::vector<LinhaPainelReserva>& linhas) {
  naoEdi_ = true;
  gIteReqMat->setRowCount(0);
  gIteReqMat->setRowCount(int(linhas.size()));
  for (int l = 0; l < int(linhas.size()); ++l) {
    const LinhaPainelReserva& r = linhas[size_t(l)];
    auto* sel = new QTableWidgetItem;
    sel->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    sel->setCheckState(r.sel ? Qt::Checked : Qt::Unchecked);
    gIteReqMat->setItem(l, cSel, sel);
    gIteReqMat->setItem(l, cCod, Fixo(QString::number(r.cod)));
    gIteReqMat->setItem(l, cCodMer, Fixo(QString::number(r.codMer)));
    gIteReqMat->setItem(l, cCodBar, Fixo(r.codBar));
    gIteReqMat->setItem(l, cCodTam, Fixo(r.codTam));
    gIteReqMat->setItem(l, cCodPad, Fixo(r.codPad));
    gIteReqMat->setItem(l, cQuaSal, Fixo(r.quaSal.TextoSimples()));
    gIteReqMat->setItem(l, cQua, new QTableWidgetItem);
    DefinirQuantidade(l, r.quaSal);
    gIteReqMat->setItem(l, cNumLot, new QTableWidgetItem(r.numLot));
    gIteReqMat->setItem(l, cMer, Fixo(r.mer));
  }
  MostrarTotal();
  naoEdi_ = false;
}

void PainelEnvioRequisicao::Preparar(Modo modo, bool tamanhos, bool cores) {
  const bool gerar = modo == Modo::Gerar;
  tamanhos_ = tamanhos;
  bIns->setVisible(gerar);
  bZer->setVisible(gerar);
  bConfirmar->setText(gerar ? QStringLiteral("Gerar Requisição") : QStringLiteral("Concluir"));
  gIteReqMat->setColumnHidden(cSel, gerar);
  gIteReqMat->setColumnHidden(cNumLot, !gerar);
  gIteReqMat->setColumnHidden(cCodTam, !tamanhos);
  gIteReqMat->setColumnHidden(cCodPad, !cores);
  // Only "Entregando" and the batch change while generating, only the
  // mark while closing.
  naoEdi_ = true;
  for (int l = 0; l < gIteReqMat->rowCount(); ++l) {
    for (int c : {int(cQua), int(cNumLot)}) {
      QTableWidgetItem* i = gIteReqMat->item(l, c);
      i->setFlags(gerar ? (Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable)
                        : (Qt::ItemIsEnabled | Qt::ItemIsSelectable));
    }
    gIteReqMat->item(l, cSel)->setFlags(gerar ? Qt::ItemIsEnabled : (Qt::ItemIsEnabled | Qt::ItemIsUserCheckable));
  }
  naoEdi_ = false;
  gIteReqMat->setEditTriggers(QAbstractItemView::AllEditTriggers);
}

Decimal PainelEnvioRequisicao::Valor(int linha, int coluna) const {
  return ConverterMoeda(Celula(gIteReqMat, linha, coluna).trimmed());
}

std::vector<LinhaPainelReserva> PainelEnvioRequisicao::Linhas() const {
  std::vector<LinhaPainelReserva> linhas;
  for (int l = 0; l < gIteReqMat->rowCount(); ++l) {
    LinhaPainelReserva r;
    r.cod = Celula(gIteReqMat, l, cCod).toInt();
    r.codMer = Celula(gIteReqMat, l, cCodMer).toInt();
    r.codBar = Celula(gIteReqMat, l, cCodBar);
    r.codTam = Celula(gIteReqMat, l, cCodTam);
    r.codPad = Celula(gIteReqMat, l, cCodPad);
    r.mer = Celula(gIteReqMat, l, cMer);
    r.quaSal = Valor(l, cQuaSal);
    r.qua = Valor(l, cQua);
    r.numLot = Celula(gIteReqMat, l, cNumLot).trimmed();
    r.sel = gIteReqMat->item(l, cSel) && gIteReqMat->item(l, cSel)->checkState() == Qt::Checked;
    linhas.push_back(r);
  }
  return linhas;
}

// The value accepted last stays in the cell's data, so that a refused one
// can be put back.
void PainelEnvioRequisicao::DefinirQuantidade(int linha, const Decimal& q) {
  const bool antes = std::exchange(naoEdi_, true);
  QTableWidgetItem* i = gIteReqMat->item(linha, cQua);
  const QString texto = q == Decimal() && i->text().isEmpty() ? QString() : q.TextoSimples();
  i->setText(texto);
  i->setData(Qt::UserRole, texto);
  naoEdi_ = antes;
}

void PainelEnvioRequisicao::MostrarTotal() {
  Decimal total;
  for (int l = 0; l < gIteReqMat->rowCount(); ++l) total += Valor(l, cQua);
  eQuaTot->setText(FormatoN(total.ParaDouble()));
}

// A typed "Entregando": above the balance (as a whole number) only with
// the right to deliver more than ordered.
void PainelEnvioRequisicao::EntregandoMudou(QTableWidgetItem* item) {
  if (naoEdi_ || !item || item->column() != cQua) return;
  const int l = item->row();
  const Decimal q = Valor(l, cQua);
  if (!EntregaMaior && q.Truncar(0) > Valor(l, cQuaSal)) {
    ExibirMensagem(QStringLiteral("Quantidade Ven Maior"),
                   QStringLiteral("A quantidade entregue foi maior que a quantidade pedida"), 4, 1);
    const bool antes = std::exchange(naoEdi_, true);
    item->setText(item->data(Qt::UserRole).toString());
    naoEdi_ = antes;
  } else {
    const bool antes = std::exchange(naoEdi_, true);
    item->setData(Qt::UserRole, item->text());
    naoEdi_ = antes;
  }
  MostrarTotal();
}

void PainelEnvioRequisicao::Zerar() {
  const bool antes = std::exchange(naoEdi_, true);
  for (int l = 0; l < gIteReqMat->rowCount(); ++l) {
    gIteReqMat->item(l, cQua)->setText(QString());
    gIteReqMat->item(l, cQua)->setData(Qt::UserRole, QString());
  }
  naoEdi_ = antes;
  eQuaTot->setText(QStringLiteral("0"));
}

bool PainelEnvioRequisicao::Espalhar(int codMer, const QString& tam, const Decimal& q) {
  std::vector<int> linhas;
  Decimal espaco;
  for (int l = 0; l < gIteReqMat->rowCount(); ++l) {
    if (Celula(gIteReqMat, l, cCodMer).toInt() != codMer) continue;
    linhas.push_back(l);
    espaco += Valor(l, cQuaSal) - Valor(l, cQua);
  }
  if (linhas.empty()) {
    ExibirMensagem(QStringLiteral("Produto não encontrado"), QStringLiteral("O produto informado não existe nesse pedido"),
                   1, 1);
    return false;
  }
  if (q > espaco) {
    ExibirMensagem(QStringLiteral("Saldo Insuficiente") +
                       (tamanhos_ ? QStringLiteral(" para o Tamanho ") + tam : QString()),
                   QStringLiteral("Você está tentando inserir uma quantidade maior do que foi lançado na Reserva."),
                   1, 1);
    return false;
  }
  Decimal resta = q;
  for (int l : linhas) {
    const Decimal livre = Valor(l, cQuaSal) - Valor(l, cQua);
    if (resta <= Decimal() || livre <= Decimal()) continue;
    const Decimal parte = resta < livre ? resta : livre;
    DefinirQuantidade(l, Valor(l, cQua) + parte);
    resta -= parte;
  }
  MostrarTotal();
  return true;
}

// The item dialog again and again until it is cancelled; every quantity
// column of a confirmed entry goes over its product's rows.
void PainelEnvioRequisicao::InserirClick() {
  QPointer<TmovInsPro> d;
  if (!CriarFormulario(d)) return;
  naoEdi_ = true;
  for (QWidget* w : std::initializer_list<QWidget*>{d->pValVen, d->ePorCom, d->lPorCom, d->eValCus, d->lValCus,
                                                    d->pNumLot})
    w->setVisible(false);
  d->TipMov = QStringLiteral("CadReqMat");
  d->NumTab = NumTab;
  d->eCodMer->Latencia = Latencia;
  while (d && d->ShowModal() == mrOk) {
    for (int c = 0; c < d->sgQua->columnCount(); ++c) {
      const Decimal q = ConverterMoeda(Celula(d->sgQua, 2, c));
      if (q <= Decimal()) continue;
      Espalhar(Celula(d->sgQua, 0, c).trimmed().toInt(), Celula(d->sgQua, 1, c).trimmed(), q);
    }
    d->eQua->setText(QStringLiteral("1"));
    d->mDesIte->clear();
  }
  delete d.data();
  naoEdi_ = false;
}
