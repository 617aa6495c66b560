#include "finance/treasury/caixa/parcela_caixa.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "business/sql_meu.h"

namespace {
enum ColunaParcelaCaixa { kVencimento, kValor, kNumero, kCodigo, kColunasParcelaCaixa };
}

PagamentoParcelaCaixa::PagamentoParcelaCaixa(QWidget* dono, bool numPar) : TForm(dono), numPar_(numPar) {
  SetName(QStringLiteral("ConRec"));
  setWindowTitle(QStringLiteral("Pagamento de Parcela"));
  auto* g = new QGridLayout(this);
  auto* rotulo = new QLabel(QStringLiteral("Receber:"));
  eCodRec = new QLineEdit;
  eCodRec->setObjectName(QStringLiteral("eCodRec"));
  rotulo->setBuddy(eCodRec);
  g->addWidget(rotulo, 0, 0);
  g->addWidget(eCodRec, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("Cliente:")), 1, 0);
  lFan = new QLabel;
  lFan->setObjectName(QStringLiteral("lFan"));
  g->addWidget(lFan, 1, 1);
  g->addWidget(new QLabel(QStringLiteral("Parcelas a Pagar")), 2, 0, 1, 2);
  gParcelas = new QTableWidget(0, kColunasParcelaCaixa);
  gParcelas->setObjectName(QStringLiteral("gParcelas"));
  gParcelas->setHorizontalHeaderLabels({QStringLiteral("Vcto"), QStringLiteral("Valor"), QStringLiteral("Parcela"), QString()});
  gParcelas->setColumnHidden(kNumero, !numPar_);
  gParcelas->setColumnHidden(kCodigo, true);
  gParcelas->setSelectionBehavior(QAbstractItemView::SelectRows);
  gParcelas->setEditTriggers(QAbstractItemView::NoEditTriggers);
  gParcelas->verticalHeader()->hide();
  g->addWidget(gParcelas, 3, 0, 1, 2);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  bCon = new QPushButton(QStringLiteral("&Confirmar"));
  bCan = new QPushButton(QStringLiteral("Cancelar"));
  botoes->addWidget(bCon);
  botoes->addWidget(bCan);
  g->addLayout(botoes, 4, 0, 1, 2);
  resize(420, 320);
  connect(eCodRec, &QLineEdit::textChanged, this, &PagamentoParcelaCaixa::CodigoAlterado);
  connect(eCodRec, &QLineEdit::returnPressed, gParcelas, qOverload<>(&QWidget::setFocus));
  connect(bCon, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
  connect(bCan, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
  CodigoAlterado();
}

void PagamentoParcelaCaixa::CodigoAlterado() {
  bool ok = false;
  const long long codigo = eCodRec->text().trimmed().toLongLong(&ok);
  lFan->clear();
  gParcelas->setRowCount(0);
  if (ok) {
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(c.fan, '') from receber r left join cliente c on "
                                                     "c.cod = r.codcli where r.cod = $1"),
                                      {codigo});
    if (r.Linhas()) {
      lFan->setText(TextoEm(r, 0, 0).trimmed());
      const ResultadoPg p = ExecutarMeu(
          QStringLiteral("select datven, coalesce(vlrpag, 0), coalesce(numpar, ''), cod from parrec "
                         "where codrec = $1 and coalesce(pag, 0) = 0 order by datven, cod"),
          {codigo});
      gParcelas->setRowCount(p.Linhas());
      for (int i = 0; i < p.Linhas(); ++i) {
        gParcelas->setItem(i, kVencimento, new QTableWidgetItem(
                                               QDate::fromString(TextoEm(p, i, 0), Qt::ISODate).toString(QStringLiteral("dd/MM/yyyy"))));
        auto* valor = new QTableWidgetItem(DecimalEm(p, i, 1).Formatar(2, false));
        valor->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        gParcelas->setItem(i, kValor, valor);
        gParcelas->setItem(i, kNumero, new QTableWidgetItem(TextoEm(p, i, 2).trimmed()));
        gParcelas->setItem(i, kCodigo, new QTableWidgetItem(TextoEm(p, i, 3)));
      }
      if (p.Linhas()) gParcelas->setCurrentCell(0, kVencimento);
    }
  }
  bCon->setEnabled(gParcelas->rowCount() > 0);
}

std::optional<ParcelaCaixa> PagamentoParcelaCaixa::Parcela() const {
  const int linha = gParcelas->currentRow();
  if (linha < 0 || !gParcelas->item(linha, kCodigo)) return std::nullopt;
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod, codrec, datven, coalesce(vlrpag, 0), coalesce(vlrdif, 0) "
                                                   "from parrec where cod = $1"),
                                    {gParcelas->item(linha, kCodigo)->text().toLongLong()});
  if (r.Linhas() == 0) return std::nullopt;
  return ParcelaCaixa{TextoEm(r, 0, 0).toLongLong(), TextoEm(r, 0, 1).toLongLong(),
                      QDate::fromString(TextoEm(r, 0, 2), Qt::ISODate), DecimalEm(r, 0, 3), DecimalEm(r, 0, 4)};
}
