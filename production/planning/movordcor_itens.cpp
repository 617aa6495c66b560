// The items panel and the "Pedido de saída" panel of the cutting-order
// form: the dialogs asked first, then each write in its own transaction
// (ordem_corte.h), the grids read again after it.
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableWidget>
#include <memory>

#include "business/grade_celulas.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/edit_find.h"
#include "foundation/mensagem.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/grades.h"
#include "production/planning/movordcor.h"
#include "production/planning/ordem_corte.h"
#include "sales/documents/soltab.h"
#include "sales/order/formularios_troca.h"
#include "sales/order/itementry/formato_item.h"
#include "sales/order/itementry/movinspro.h"

namespace {

QString CelulaPedidoOrdemCorte(const QTableWidget* g, int l, int c) {
  const QTableWidgetItem* i = g->item(l, c);
  return i ? i->text() : QString();
}

// The price table and readjustment chosen in the price-table dialog; false
// when it was not confirmed.
bool PedirTabelaOrdemCorte(QString& numTab, Decimal& porRea) {
  QPointer<TmovSolTab> d;
  if (!CriarFormulario(d)) return false;
  d->ePorRea->setText(QStringLiteral("0"));
  const bool confirmado = d->ShowModal() == mrOk;
  numTab = d->eCodTabPre->Text().trimmed();
  porRea = ConverterMoeda(d->ePorRea->text());
  delete d.data();
  return confirmado;
}

QList<VarianteOrdemCorte> VariantesDoDialogoOrdemCorte(const TmovInsPro& d) {
  QList<VarianteOrdemCorte> v;
  for (int c = 0; c < d.sgQua->columnCount(); ++c)
    v.append({CelulaPedidoOrdemCorte(d.sgQua, 0, c).trimmed().toInt(),
              ConverterMoeda(CelulaPedidoOrdemCorte(d.sgQua, 2, c))});
  return v;
}

}  // namespace

bool tmovOrdCor::PrepararDialogoItem(TmovInsPro& d) {
  QString numTab;
  Decimal porRea;
  if (!PedirTabelaOrdemCorte(numTab, porRea)) return false;
  d.ePorCom->setVisible(false), d.lPorCom->setVisible(false);
  d.eValCus->setVisible(false), d.lValCus->setVisible(false);
  d.TipMov = QStringLiteral("CadPedSai");
  d.NumTab = numTab;
  d.PorRea = porRea;
  return true;
}

void tmovOrdCor::BitBtn1Click() {
  if (!GravarCabecalho()) return;
  sgIte->setFocus();
  QPointer<TmovInsPro> d;
  if (!CriarFormulario(d)) return;
  if (!PrepararDialogoItem(*d)) {
    delete d.data();
    return;
  }
  const QString numTab = d->NumTab;
  const Decimal porRea = d->PorRea;
  for (;;) {
    d->eQua->setText(QStringLiteral("1"));
    d->mDesIte->clear();
    d->NumTab = numTab;
    d->PorRea = porRea;
    if (d->ShowModal() != mrOk) break;
    QList<int> inseridos;
    const FalhaOrdemCorte f =
        InserirItensOrdemCorte(CodigoAtual(), VariantesDoDialogoOrdemCorte(*d), ConverterMoeda(d->eVal->text()), inseridos);
    if (!f.Vazia()) ExibirMensagem(f.Titulo, f.Texto, 1, 1);
    if (inseridos.isEmpty()) continue;
    ReconstruirGrade();
    ultimoItem_ = inseridos.last();
    sgIte->setCurrentCell(std::max(0, LinhaDoItem(ultimoItem_)), 3);
  }
  delete d.data();
  SomarItems();
}

void tmovOrdCor::sbExcluirClick() {
  const int linha = sgIte->currentRow();
  if (sgIte->rowCount() == 0 || linha < 0 || linha >= sgIte->rowCount()) return;
  const FalhaOrdemCorte f = ExcluirItemOrdemCorte(CodigoAtual(), Celula(sgIte, linha, 0).toInt());
  if (f.Vazia())
    ExcluirLinhaGrade(linha, sgIte);
  else
    ExibirMensagem(f.Titulo, f.Texto, 1, 1);
  SomarItems();
  sgIte->viewport()->update();
}

void tmovOrdCor::PrepararPedidosVinculados() {
  gPedSai->setColumnCount(5);
  gPedSai->setHorizontalHeaderLabels(
      {QStringLiteral("Código"), QStringLiteral("Pedido"), QStringLiteral("Data"), QStringLiteral("Vlr.Liq."),
       QStringLiteral("Cliente")});
  gPedSai->setColumnHidden(0, true);
  gPedSai->verticalHeader()->hide();
  gPedSai->setEditTriggers(QAbstractItemView::NoEditTriggers);
  gPedSai->setSelectionBehavior(QAbstractItemView::SelectRows);
  gPedSai->setSelectionMode(QAbstractItemView::SingleSelection);
}

void tmovOrdCor::AbrirPedidosVinculados() {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select l.cod, l.codpedsai, to_char(s.dat, 'DD/MM/YYYY'), s.valliq, coalesce(c.fan, '') "
                     "from ordcorpedsai l left join pedsai s on s.cod = l.codpedsai "
                     "left join cliente c on c.cod = s.codcli where l.codordcor = $1 order by l.cod"),
      {CodigoAtual()});
  gPedSai->setRowCount(r.Linhas());
  for (int l = 0; l < r.Linhas(); ++l) {
    for (int c : {0, 1, 2, 4}) DefinirCelula(gPedSai, l, c, TextoEm(r, l, c).trimmed());
    DefinirCelula(gPedSai, l, 3, TextoEm(r, l, 3).isEmpty() ? QString() : FormatarValorItem(QStringLiteral("%n"), DecimalEm(r, l, 3)));
    if (QTableWidgetItem* i = gPedSai->item(l, 3)) i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
}

void tmovOrdCor::sbInserirPSClick() {
  if (!GravarCabecalho()) return;
  std::unique_ptr<TForm> f(CriarFormulario(QLatin1String(ClasseLeituraDocumento)));
  auto* leitura = dynamic_cast<LeituraDocumentoVenda*>(f.get());
  if (leitura) {
    leitura->Preparar(2, false, 0, 0);
    if (leitura->MostrarModal()) {
      const FalhaOrdemCorte falha = VincularPedidoOrdemCorte(CodigoAtual(), leitura->Documento());
      if (!falha.Vazia()) ExibirMensagem(falha.Titulo, falha.Texto, 1, 1);
    }
  }
  f.reset();
  AbrirPedidosVinculados();
}

void tmovOrdCor::sbExcluirPSClick() {
  const int linha = gPedSai->currentRow();
  if (linha < 0 || linha >= gPedSai->rowCount()) return;
  const int cod = Celula(gPedSai, linha, 0).toInt();
  if (ExecutarMeu(QStringLiteral("select 1 from ordcorpedsai where cod = $1"), {cod}).Linhas() == 0) return;
  if (ExibirMensagem(QStringLiteral("Excluindo..."), QStringLiteral("Excluir pedido de saída?"), 2, 2) != 1) return;
  const FalhaOrdemCorte f = DesvincularPedidoOrdemCorte(cod);
  if (!f.Vazia()) ExibirMensagem(f.Titulo, f.Texto, 1, 1);
  AbrirPedidosVinculados();
}
