// The quantity grid of "Nova Transferência": a row per colour (its code in
// a hidden column, its name beside it), a column per size, the total under
// it and a marker over the column being typed.
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>

#include "business/grade_celulas.h"
#include "production/orders/transfers/envio_etapa.h"
#include "production/planning/rsitorpr.h"

namespace {

constexpr int kPrimeiraColunaTamanhoQuadro = 2;

}  // namespace

void TrelSitOrdPro::MostrarGradeEnvio(const GradeQuantidades& g) {
  if (AceitarSoPecasInteiras(sgQua)) {
    sgQua->verticalHeader()->hide();
    connect(sgQua->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { MarcarColunaGrade(); });
  }
  const QSignalBlocker quieto(sgQua);
  sgQua->clear();
  sgQua->setColumnCount(kPrimeiraColunaTamanhoQuadro + int(g.tamanhos.size()));
  sgQua->setRowCount(int(g.linhas.size()));
  DefinirTitulo(sgQua, 0, QStringLiteral("Cor"));
  DefinirTitulo(sgQua, 1, QStringLiteral("Cor"));
  for (int c = 0; c < g.tamanhos.size(); ++c) DefinirTitulo(sgQua, kPrimeiraColunaTamanhoQuadro + c, g.tamanhos[c]);
  for (int l = 0; l < int(g.linhas.size()); ++l) {
    const GradeQuantidades::Linha& linha = g.linhas[l];
    DefinirCelula(sgQua, l, 0, linha.codPad);
    DefinirCelula(sgQua, l, 1, linha.pad);
    for (int c : {0, 1}) sgQua->item(l, c)->setFlags(Qt::ItemIsEnabled);
    for (int c = 0; c < g.tamanhos.size(); ++c) {
      const int q = c < int(linha.qua.size()) ? linha.qua[c] : 0;
      DefinirCelula(sgQua, l, kPrimeiraColunaTamanhoQuadro + c, q > 0 ? QString::number(q) : QString());
      sgQua->item(l, kPrimeiraColunaTamanhoQuadro + c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
  }
  sgQua->resizeColumnsToContents();
  sgQua->setColumnHidden(0, true);
  const bool comNome = !g.linhas.empty() && !g.linhas.front().pad.isEmpty();
  sgQua->setColumnHidden(1, !comNome);
  if (comNome) sgQua->setColumnWidth(1, 95);
  int largura = 2 * sgQua->frameWidth();
  for (int c = 0; c < sgQua->columnCount(); ++c)
    if (!sgQua->isColumnHidden(c)) largura += sgQua->columnWidth(c);
  const int linhas = std::max(1, sgQua->rowCount());
  sgQua->setFixedSize(std::min(largura + 4, 900),
                      sgQua->horizontalHeader()->sizeHint().height() + 24 * std::min(linhas, 12) + 2 * sgQua->frameWidth() + 4);
  if (sgQua->rowCount() > 0 && sgQua->columnCount() > kPrimeiraColunaTamanhoQuadro)
    sgQua->setCurrentCell(0, kPrimeiraColunaTamanhoQuadro);
  SomarGradeEnvio();
}

void TrelSitOrdPro::LerGradeEnvio(GradeQuantidades& g) const {
  for (int l = 0; l < int(g.linhas.size()) && l < sgQua->rowCount(); ++l)
    for (int c = 0; c < g.tamanhos.size(); ++c)
      g.linhas[l].qua[c] = Celula(sgQua, l, kPrimeiraColunaTamanhoQuadro + c).trimmed().toInt();
}

// Every size cell counts; a cell that is no number counts 0.
void TrelSitOrdPro::SomarGradeEnvio() {
  int total = 0;
  for (int l = 0; l < sgQua->rowCount(); ++l)
    for (int c = kPrimeiraColunaTamanhoQuadro; c < sgQua->columnCount(); ++c)
      total += Celula(sgQua, l, c).trimmed().toInt();
  lQtdTot->setText(QString::number(total));
}

// The marker stands over the middle of the current size column, following
// the grid's horizontal scroll.
void TrelSitOrdPro::MarcarColunaGrade() {
  const int c = sgQua->currentColumn();
  if (c < kPrimeiraColunaTamanhoQuadro) {
    iTriangulo->hide();
    return;
  }
  const QPoint canto = sgQua->viewport()->mapTo(pQuaTam, QPoint(0, 0));
  const int meio = sgQua->columnViewportPosition(c) + sgQua->columnWidth(c) / 2;
  iTriangulo->adjustSize();
  iTriangulo->move(canto.x() + meio - iTriangulo->width() / 2,
                   sgQua->mapTo(pQuaTam, QPoint(0, 0)).y() - iTriangulo->height());
  iTriangulo->show();
  iTriangulo->raise();
}
