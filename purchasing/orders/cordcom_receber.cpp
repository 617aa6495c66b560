// "Movimento" of the purchase order form: the orders of the supplier to
// serve ("Ordens de Compra"), the delivery list of their open items, the
// purchase generated from what arrived, the items closed, and the supplier
// XML imported against the order.  The panels are asked first; the writing
// happens afterwards, in one transaction (receber_ordem.h).
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <cmath>
#include <memory>

#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/paineis.h"
#include "purchasing/orders/cordcom.h"
#include "sales/order/itementry/formato_item.h"

namespace {

enum ColunaEntrega { cSel, cCodIte, cCodMer, cCodBar, cDesFor, cCodTam, cCodPad, cQuaSal, cQua, cNumLot, cMer, cVal, cNumPed, cTotal };

QTableWidgetItem* CelulaEntrega(const QString& texto, bool editavel) {
  auto* i = new QTableWidgetItem(texto);
  i->setFlags(editavel ? i->flags() | Qt::ItemIsEditable : i->flags() & ~Qt::ItemIsEditable);
  return i;
}

QTableWidgetItem* MarcaEntrega(bool marcada) {
  auto* i = new QTableWidgetItem();
  i->setFlags((i->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
  i->setCheckState(marcada ? Qt::Checked : Qt::Unchecked);
  return i;
}

QString TextoEntrega(const QTableWidget* g, int l, int c) {
  const QTableWidgetItem* i = g->item(l, c);
  return i ? i->text() : QString();
}

void PrepararGradeEntrega(QTableWidget* g, const QStringList& titulos, const QList<int>& ocultas) {
  g->setColumnCount(int(titulos.size()));
  g->setHorizontalHeaderLabels(titulos);
  g->verticalHeader()->hide();
  g->setEditTriggers(QAbstractItemView::AllEditTriggers);
  for (int c = 0; c < g->columnCount(); ++c) g->setColumnHidden(c, ocultas.contains(c));
}

}  // namespace

bool tCadOrdCom::EscolherOrdens(QList<int>& ordens) {
  ordens.clear();
  const std::vector<OrdemAberta> abertas = OrdensAbertasFornecedor(p->FieldByName(QStringLiteral("CodFor"))->AsInteger());
  PrepararGradeEntrega(dbOrdCom, {QString(), QStringLiteral("Código"), QStringLiteral("Data"), QStringLiteral("Nº Pedido")}, {1});
  dbOrdCom->setMinimumSize(360, 200);
  dbOrdCom->setRowCount(int(abertas.size()));
  for (int l = 0; l < int(abertas.size()); ++l) {
    dbOrdCom->setItem(l, 0, MarcaEntrega(false));
    dbOrdCom->setItem(l, 1, CelulaEntrega(QString::number(abertas[size_t(l)].Cod), false));
    dbOrdCom->setItem(l, 2, CelulaEntrega(abertas[size_t(l)].Dat.toString(QStringLiteral("dd/MM/yyyy")), false));
    dbOrdCom->setItem(l, 3, CelulaEntrega(abertas[size_t(l)].NumPed, false));
  }
  if (ExibirPainelModal(pGerCom, QStringLiteral("Ordens de Compra"), QStringLiteral("fGerCom")) != mrOk) return false;
  for (int l = 0; l < dbOrdCom->rowCount(); ++l)
    if (dbOrdCom->item(l, 0)->checkState() == Qt::Checked) ordens << TextoEntrega(dbOrdCom, l, 1).toInt();
  return true;
}

void tCadOrdCom::MostrarListaEntrega(const std::vector<LinhaEntregaOrdem>& linhas, bool concluir) {
  entrega_ = linhas;
  PrepararGradeEntrega(tDbGridNew1,
                       {QString(), QString(), QString(), QStringLiteral("Referência"), QStringLiteral("Descr.Fornec."),
                        QStringLiteral("Tam"), QStringLiteral("Cor"), QStringLiteral("Saldo"), QStringLiteral("Entregando"),
                        QStringLiteral("Nº Lote"), QStringLiteral("Produto"), QStringLiteral("Valor Compra"),
                        QStringLiteral("Pedido")},
                       {concluir ? -1 : int(cSel), cCodIte, cCodMer, cQuaSal});
  tDbGridNew1->setMinimumSize(900, 300);
  tDbGridNew1->setRowCount(0);
  for (const LinhaEntregaOrdem& e : linhas) {
    const int l = tDbGridNew1->rowCount();
    tDbGridNew1->insertRow(l);
    tDbGridNew1->setItem(l, cSel, MarcaEntrega(e.Sel));
    tDbGridNew1->setItem(l, cCodIte, CelulaEntrega(QString::number(e.CodIteOrdCom), false));
    tDbGridNew1->setItem(l, cCodMer, CelulaEntrega(QString::number(e.CodMer), false));
    tDbGridNew1->setItem(l, cCodBar, CelulaEntrega(e.CodBar, false));
    tDbGridNew1->setItem(l, cDesFor, CelulaEntrega(e.DesFor.left(25), false));
    tDbGridNew1->setItem(l, cCodTam, CelulaEntrega(e.CodTam, false));
    tDbGridNew1->setItem(l, cCodPad, CelulaEntrega(e.CodPad, false));
    tDbGridNew1->setItem(l, cQuaSal, CelulaEntrega(FormatarValorItem(vForQua, e.QuaSal).trimmed(), false));
    tDbGridNew1->setItem(l, cQua, CelulaEntrega(FormatarValorItem(vForQua, e.Qua).trimmed(), true));
    tDbGridNew1->setItem(l, cNumLot, CelulaEntrega(e.NumLot, true));
    tDbGridNew1->setItem(l, cMer, CelulaEntrega(e.Mer, false));
    tDbGridNew1->setItem(l, cVal, CelulaEntrega(e.Val.Formatar(2), false));
    tDbGridNew1->setItem(l, cNumPed, CelulaEntrega(e.NumPed, false));
  }
  bInserirEnt->setVisible(!concluir);
  bZerar->setVisible(!concluir);
  bConfirmaEnt->setText(concluir ? QStringLiteral("Concluir") : QStringLiteral("Gerar Compra"));
  lSomaItem->clear();
}

std::vector<LinhaEntregaOrdem> tCadOrdCom::LerListaEntrega() const {
  std::vector<LinhaEntregaOrdem> linhas;
  for (int l = 0; l < tDbGridNew1->rowCount() && l < int(entrega_.size()); ++l) {
    LinhaEntregaOrdem e = entrega_[size_t(l)];
    e.Sel = tDbGridNew1->item(l, cSel)->checkState() == Qt::Checked;
    e.Qua = ConverterMoeda(TextoEntrega(tDbGridNew1, l, cQua));
    e.NumLot = TextoEntrega(tDbGridNew1, l, cNumLot).trimmed();
    linhas.push_back(e);
  }
  return linhas;
}

void tCadOrdCom::ZerarEntrega() {
  for (int l = 0; l < tDbGridNew1->rowCount(); ++l) tDbGridNew1->item(l, cQua)->setText(QStringLiteral("0"));
  if (tDbGridNew1->rowCount()) tDbGridNew1->setCurrentCell(0, cQua);
}

void tCadOrdCom::SomarItemEntrega() {
  const int atual = tDbGridNew1->currentRow();
  if (atual < 0) return;
  const QString codMer = TextoEntrega(tDbGridNew1, atual, cCodMer);
  long long soma = 0;
  for (int l = 0; l < tDbGridNew1->rowCount(); ++l)
    if (TextoEntrega(tDbGridNew1, l, cCodMer) == codMer)
      soma += std::llround(ConverterMoeda(TextoEntrega(tDbGridNew1, l, cQua)).ParaDouble());
  lSomaItem->setText(QString::number(soma));
  tDbGridNew1->setCurrentCell(atual, cQua);
}

// One order item arriving in several lots: a copy of the row for the next.
void tCadOrdCom::DuplicarLinhaEntrega(int linha) {
  if (linha < 0 || linha >= tDbGridNew1->rowCount() || linha >= int(entrega_.size())) return;
  if (ExibirMensagem(QStringLiteral("Gerar nova linha para lançar novo lote"), QString(), 2, 2) != 1) return;
  std::vector<LinhaEntregaOrdem> linhas = LerListaEntrega();
  LinhaEntregaOrdem copia = linhas[size_t(linha)];
  copia.Sel = false;
  linhas.push_back(copia);
  const bool concluir = !tDbGridNew1->isColumnHidden(cSel);
  MostrarListaEntrega(linhas, concluir);
  tDbGridNew1->setCurrentCell(int(linhas.size()) - 1, cQua);
}

void tCadOrdCom::GerarCompraClick() {
  if (p->Editando()) p->Post();
  const int cod = CodigoAtual();
  QList<int> ordens;
  if (cod == 0 || !EscolherOrdens(ordens) || ordens.isEmpty()) return;
  MostrarListaEntrega(ItensEntregaOrdens(ordens), false);
  if (ExibirPainelModal(pEnvPedSai, QStringLiteral("Produtos atendidos"), QStringLiteral("fEnvPedSai")) != mrOk) return;
  const int compra = GerarCompraOrdens(cod, ordens, LerListaEntrega());
  if (compra > 0) {
    std::unique_ptr<TForm> f(CriarFormulario(QStringLiteral("tcadPedEnt")));
    if (f) {
      f->setProperty("AbrirNoCodigo", QString::number(compra));
      f->ShowModal();
    }
  }
  Recarregar();
}

void tCadOrdCom::ConcluirOrdemCompraClick() {
  if (p->Editando()) p->Post();
  QList<int> ordens;
  if (CodigoAtual() == 0 || !EscolherOrdens(ordens) || ordens.isEmpty()) return;
  MostrarListaEntrega(ItensEntregaOrdens(ordens), true);
  if (ExibirPainelModal(pEnvPedSai, QStringLiteral("Produtos a Concluir Ordem de Compra"), QStringLiteral("fEnvPedSai")) != mrOk)
    return;
  if (ConcluirItensOrdens(ordens, LerListaEntrega()))
    ExibirMensagem(QStringLiteral("Ordem de Compra Concluida"), QString(), 4, 1);
  Recarregar();
}

void tCadOrdCom::ImportarXmlClick() {
  if (p->State() == TDataSetState::dsInsert) p->Cancel();
  const int cod = CodigoAtual();
  if (cod == 0) return;
  if (p->FieldByName(QStringLiteral("TemCom"))->AsInteger() == 1 &&
      ExibirMensagem(QStringLiteral("Ordem de Compra já gerou compra"),
                     QStringLiteral("Essa ordem de compra já foi utilizada para gerar uma compra, deseja gerar novamente?"), 2,
                     2) != 1)
    return;
  const ImportadorXmlOrdem& importar = ImportadorXmlOrdemAtual();
  if (!importar) {
    ExibirMensagem(QStringLiteral("Importar XML"), QStringLiteral("A importação do XML não está disponível."), 4, 1);
    return;
  }
  if (importar(this, cod)) MarcarOrdemComCompra(cod);
  Recarregar();
}
