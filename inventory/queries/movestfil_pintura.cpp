#include "inventory/queries/movestfil_pintura.h"

#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QTableWidget>

#include "business/grade_celulas.h"
#include "inventory/queries/movestfil.h"

namespace {

void TextoPequeno(QPainter* pintor, const QRect& area, int esquerda, int topo, const QColor& cor, const QString& texto) {
  pintor->save();
  QFont fonte = pintor->font();
  fonte.setPointSize(8);
  pintor->setFont(fonte);
  pintor->setPen(cor);
  pintor->drawText(area.adjusted(esquerda, topo, 0, 0), Qt::AlignLeft | Qt::AlignTop, texto);
  pintor->restore();
}

}  // namespace

void PinturaEstoqueFiliais::paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const {
  const int linha = indice.row(), coluna = indice.column();
  const int total = form_.ColunaTotal(), ultimaLinha = form_.sgGra->rowCount() - 1;
  const bool dado = linha < ultimaLinha, numero = coluna >= TmovEstFil::kPrimeiroTamanho;
  const QPalette& paleta = QApplication::palette();
  QColor fundo = paleta.color(QPalette::Base);
  if (coluna == total || linha == ultimaLinha) fundo = Qt::yellow;
  else if (dado && numero) fundo = paleta.color(QPalette::Window);
  if (coluna == total && linha == ultimaLinha) fundo = paleta.color(QPalette::Button);
  pintor->fillRect(opcao.rect, fundo);
  const int esquerda = dado && numero ? 30 : 10;
  pintor->drawText(opcao.rect.adjusted(esquerda, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                   indice.data(Qt::DisplayRole).toString());
  if (form_.VendasLidas() && dado && numero)
    TextoPequeno(pintor, opcao.rect, 10, 6, Qt::blue, Celula(form_.sgIteVen, linha, coluna));
}

CabecalhoEstoqueFiliais::CabecalhoEstoqueFiliais(const TmovEstFil& form, QWidget* pai)
    : QHeaderView(Qt::Horizontal, pai), form_(form) {
  setSectionsClickable(false);
}

void CabecalhoEstoqueFiliais::paintSection(QPainter* pintor, const QRect& area, int secao) const {
  QHeaderView::paintSection(pintor, area, secao);
  if (form_.cbPro->isChecked() && secao >= TmovEstFil::kPrimeiroTamanho && secao < form_.ColunaTotal())
    TextoPequeno(pintor, area, 30, 6, Qt::black, Celula(form_.sgPro, 0, secao));
}
