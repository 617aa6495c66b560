#include "production/orders/demand/grade_produtos.h"

#include <QHeaderView>
#include <QTableWidget>

#include "business/grade_celulas.h"
#include "foundation/sessao/sessao.h"

namespace {
const char* const TitulosProduto[ColunaProduto::Total] = {
    "", "", "", "Referência", "Produto", "Padrão", "Cód.Padrão", "Tam", "", "Quant.", "Estoque", "Produz.", "Saldo",
    "Est.Mínimo", "Ind.Kanban", "Novas"};

QTableWidgetItem* CelulaProduto(const QString& texto, bool numero, bool editavel) {
  auto* item = new QTableWidgetItem(texto);
  if (numero) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  if (!editavel) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  return item;
}
}  // namespace

QString TextoQuantidadeProduto(const Decimal& valor) { return FormatarNumeroN(valor.ParaDouble()); }

void PrepararGradeProdutos(QTableWidget* grade) {
  grade->setColumnCount(ColunaProduto::Total);
  for (int c = 0; c < ColunaProduto::Total; ++c)
    grade->setHorizontalHeaderItem(c, new QTableWidgetItem(QString::fromUtf8(TitulosProduto[c])));
  for (int c : {ColunaProduto::Cod, ColunaProduto::CodPed, ColunaProduto::CodMer, ColunaProduto::Uni})
    grade->setColumnHidden(c, true);
  grade->horizontalHeader()->setSectionsMovable(true);
  grade->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
  MostrarGradeProdutos(grade, {}, false);
}

void MostrarGradeProdutos(QTableWidget* grade, const std::vector<LinhaDemanda>& linhas, bool kanban) {
  const tRegCliCad& inst = RegCli.Cadastro[EmpresaAtual];
  grade->setColumnHidden(ColunaProduto::Pad, !inst.CadMer_Padrao);
  grade->setColumnHidden(ColunaProduto::CodPad, !inst.CadMer_Padrao);
  grade->setColumnHidden(ColunaProduto::CodTam, !inst.CadMer_Tamanho);
  grade->setColumnHidden(ColunaProduto::EstMin, !kanban);
  grade->setColumnHidden(ColunaProduto::IndKan, !kanban);
  const bool sinal = grade->blockSignals(true);
  grade->setRowCount(static_cast<int>(linhas.size()));
  for (int i = 0; i < grade->rowCount(); ++i) {
    const LinhaDemanda& l = linhas[static_cast<std::size_t>(i)];
    const QString textos[] = {l.Cod, QString::number(l.CodPed), QString::number(l.CodMer), l.CodBar, l.Mer, l.Pad,
                              l.CodPad, l.CodTam, l.Uni};
    for (int c = 0; c <= ColunaProduto::Uni; ++c) grade->setItem(i, c, CelulaProduto(textos[c], false, kanban));
    const Decimal* numeros[] = {&l.QuaVen, &l.EstEst, &l.EstPro, &l.EstSal, &l.EstMin, &l.IndKan, &l.Pro};
    for (int c = ColunaProduto::QuaVen; c <= ColunaProduto::Pro; ++c)
      grade->setItem(i, c, CelulaProduto(TextoQuantidadeProduto(*numeros[c - ColunaProduto::QuaVen]), true,
                                         kanban || c == ColunaProduto::Pro));
  }
  grade->blockSignals(sinal);
}
