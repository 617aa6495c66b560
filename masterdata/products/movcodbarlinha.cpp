#include "masterdata/products/movcodbarlinha.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
enum ColunaCodBarLinha { kCorCodBarLinha = 0, kTamCodBarLinha = 1, kCodigoCodBarLinha = 2 };

QString TextoCodBarLinha(const QTableWidget* t, int l, int c) {
  const auto* item = t->item(l, c);
  return item ? item->text().trimmed() : QString();
}

LinhaCodigoBarra LinhaDaGradeCodBarLinha(const QTableWidget* t, int l) {
  const auto* item = t->item(l, kCodigoCodBarLinha);
  return {TextoCodBarLinha(t, l, kCorCodBarLinha).toUpper(), TextoCodBarLinha(t, l, kTamCodBarLinha).toUpper(),
          TextoCodBarLinha(t, l, kCodigoCodBarLinha).toUpper(), item ? item->data(Qt::UserRole).toString() : QString()};
}

QPushButton* BotaoCodBarLinha(QWidget* dono, const char* nome, const QString& legenda) {
  auto* b = new QPushButton(legenda, dono);
  b->setObjectName(QString::fromLatin1(nome));
  b->setAutoDefault(false);
  return b;
}
}  // namespace

TmovCodBarLinha::TmovCodBarLinha(const QString& referencia, bool tamanhos, QWidget* dono)
    : TForm(dono), referencia_(referencia) {
  setObjectName(QStringLiteral("movCodBarLinha"));
  SetCaption(QStringLiteral("Código de Barras"));
  auto* disposicao = new QVBoxLayout(this);
  tCodBar = new QTableWidget(0, 3, this);
  tCodBar->setObjectName(QStringLiteral("tCodBar"));
  tCodBar->setHorizontalHeaderLabels({QStringLiteral("Cor"), QStringLiteral("Tam"), QStringLiteral("Código de Barras")});
  tCodBar->verticalHeader()->hide();
  tCodBar->setColumnHidden(kTamCodBarLinha, !tamanhos);
  tCodBar->horizontalHeader()->setStretchLastSection(true);
  for (const LinhaCodigoBarra& l : LerCodigosBarraLinha(referencia)) {
    const int n = tCodBar->rowCount();
    tCodBar->insertRow(n);
    tCodBar->setItem(n, kCorCodBarLinha, new QTableWidgetItem(l.CodPadMer));
    tCodBar->setItem(n, kTamCodBarLinha, new QTableWidgetItem(l.CodTam));
    auto* codigo = new QTableWidgetItem(l.CodBar);
    codigo->setData(Qt::UserRole, l.CodBarAtu);
    tCodBar->setItem(n, kCodigoCodBarLinha, codigo);
  }
  disposicao->addWidget(tCodBar);
  auto* botoes = new QHBoxLayout;
  bIns = BotaoCodBarLinha(this, "bIns", QStringLiteral("Inserir"));
  bExc = BotaoCodBarLinha(this, "bExc", QStringLiteral("Excluir"));
  bOk = BotaoCodBarLinha(this, "bOk", QStringLiteral("&Confirmar"));
  bCan = BotaoCodBarLinha(this, "bCan", QStringLiteral("Cancelar"));
  botoes->addWidget(bIns);
  botoes->addWidget(bExc);
  botoes->addStretch();
  botoes->addWidget(bOk);
  botoes->addWidget(bCan);
  disposicao->addLayout(botoes);
  resize(420, 300);
  connect(bIns, &QPushButton::clicked, this, [this] {
    const int n = tCodBar->rowCount();
    tCodBar->insertRow(n);
    for (int c = 0; c < 3; ++c) tCodBar->setItem(n, c, new QTableWidgetItem);
    tCodBar->setCurrentCell(n, tCodBar->isColumnHidden(kCorCodBarLinha) ? kTamCodBarLinha : kCorCodBarLinha);
  });
  connect(bExc, &QPushButton::clicked, this, [this] {
    const int l = tCodBar->currentRow();
    if (l < 0) return;
    const LinhaCodigoBarra linha = LinhaDaGradeCodBarLinha(tCodBar, l);
    if (!linha.CodBarAtu.isEmpty()) removidas_.push_back(linha);
    tCodBar->removeRow(l);
  });
  connect(bOk, &QPushButton::clicked, this, [this] {
    Confirmar();
    FecharComResultado(*this, mrOk);
  });
  connect(bCan, &QPushButton::clicked, this, [this] { FecharComResultado(*this, mrCancel); });
}

int TmovCodBarLinha::Confirmar() {
  std::vector<LinhaCodigoBarra> linhas;
  for (int l = 0; l < tCodBar->rowCount(); ++l) linhas.push_back(LinhaDaGradeCodBarLinha(tCodBar, l));
  const int puladas = GravarCodigosBarraLinha(referencia_, linhas, removidas_);
  removidas_.clear();
  return puladas;
}
