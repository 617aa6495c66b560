// Scheduling one reference of a sale on the chart: the sale found by its
// service order ("Procurar tempo livre"), its items in "Itens da Venda",
// a day proposed per operation where the operation's lane has room
// ("Possíveis datas"), and "Produzir" sending it to production on those days.
#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <cmath>
#include <memory>

#include "business/envio_producao.h"
#include "business/grade_celulas.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/banco.h"
#include "foundation/mensagem.h"
#include "foundation/ui/paineis.h"
#include "production/planning/grafico_horarios.h"
#include "production/planning/rsitorpr.h"

namespace {

void TitulosAgenda(QTableWidget* g, const QStringList& titulos) {
  g->setColumnCount(int(titulos.size()));
  for (int c = 0; c < titulos.size(); ++c) DefinirTitulo(g, c, titulos[c]);
  g->verticalHeader()->hide();
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
}

}  // namespace

void TrelSitOrdPro::MontarAgenda() {
  eOs = findChild<QLineEdit*>(QStringLiteral("eOs"));
  eDatIniAge = findChild<QLineEdit*>(QStringLiteral("eDatIniAge"));
  bProTemLiv = findChild<QPushButton*>(QStringLiteral("bProTemLiv"));
  bProduzir = findChild<QPushButton*>(QStringLiteral("bProduzir"));
  pIteGerPro = findChild<QFrame*>(QStringLiteral("pIteGerPro"));
  pPosDat = findChild<QFrame*>(QStringLiteral("pPosDat"));
  sgIteGerPro = findChild<QTableWidget*>(QStringLiteral("sgIteGerPro"));
  sgPosDat = findChild<QTableWidget*>(QStringLiteral("sgPosDat"));
  // Sales carry a service-order number only where the installation declares one.
  const bool comServico = ExisteColuna(QStringLiteral("pedsai"), QStringLiteral("os"));
  for (const char* nome : {"lOs", "eOs", "bProTemLiv", "lDatIniAge", "eDatIniAge"})
    findChild<QWidget*>(QLatin1String(nome))->setVisible(comServico);
  TitulosAgenda(sgIteGerPro, {QStringLiteral("Referência"), QStringLiteral("Produto"), QStringLiteral("Qtde Vendida")});
  TitulosAgenda(sgPosDat, {QStringLiteral("Data"), QStringLiteral("Etapa"), QStringLiteral("Centro de Custo")});
  LigarBotoesPainel(nullptr, findChild<QPushButton*>(QStringLiteral("bIteGerProFec")));
  LigarBotoesPainel(nullptr, findChild<QPushButton*>(QStringLiteral("bPosDatFec")));
  pmIteGerPro = new QMenu(this);
  pmIteGerPro->setObjectName(QStringLiteral("pmIteGerPro"));
  QAction* ficha = pmIteGerPro->addAction(QStringLiteral("Visualizar Ficha Técnica"));
  ficha->setObjectName(QStringLiteral("VisualizarFichaTecnica1"));
  QAction* enviar = pmIteGerPro->addAction(QStringLiteral("Enviar para Produção"));
  enviar->setObjectName(QStringLiteral("EnviarparaProducao1"));
  connect(ficha, &QAction::triggered, this, [this] { VisualizarFichaTecnica(ReferenciaDaVenda()); });
  connect(enviar, &QAction::triggered, this, [this] { EnviarReferenciaParaProducao(ReferenciaDaVenda()); });
  connect(sgIteGerPro, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { pmIteGerPro->popup(sgIteGerPro->viewport()->mapToGlobal(p)); });
  connect(sgIteGerPro, &QTableWidget::cellDoubleClicked, this,
          [this] { EnviarReferenciaParaProducao(ReferenciaDaVenda()); });
  connect(bProTemLiv, &QPushButton::clicked, this, [this] { bProTemLivClick(); });
}

QString TrelSitOrdPro::ReferenciaDaVenda() const {
  const int l = sgIteGerPro->currentRow();
  return l < 0 ? QString() : Celula(sgIteGerPro, l, 0).trimmed();
}

void TrelSitOrdPro::bProTemLivClick() {
  const std::vector<ItemVendaAgenda> itens = ItensDaVendaPorServico(eOs->text(), codVendaAgenda_);
  if (itens.empty()) {
    ExibirMensagem(QStringLiteral("Procurar tempo livre"), QStringLiteral("Nenhuma venda com essa ordem de serviço."), 4, 1);
    return;
  }
  sgIteGerPro->setRowCount(int(itens.size()));
  for (int l = 0; l < int(itens.size()); ++l) {
    DefinirCelula(sgIteGerPro, l, 0, itens[size_t(l)].codBar);
    DefinirCelula(sgIteGerPro, l, 1, itens[size_t(l)].mer);
    DefinirCelula(sgIteGerPro, l, 2, QString::asprintf("%.2f", itens[size_t(l)].quaVen).replace(u'.', u','));
  }
  sgIteGerPro->resizeColumnsToContents();
  sgIteGerPro->setCurrentCell(0, 0);
  ExibirPainelModal(pIteGerPro, QStringLiteral("Itens da Venda"), QStringLiteral("fIteGerPro"));
}

void TrelSitOrdPro::VisualizarFichaTecnica(const QString& codBar) {
  if (codBar.isEmpty()) return;
  std::unique_ptr<TForm> f(CriarFormulario(QStringLiteral("TMovComMer")));
  if (!f) return;
  f->setProperty("vCodMerPro", RetornaMercadoriaFichaTecnica(codBar));
  f->setProperty("vCodBarPro", codBar);
  f->ShowModal();
  // The sheet may have changed: the board's knowledge of it is read again.
  operacoesReferencias_ = LerOperacoesDasReferencias();
}

void TrelSitOrdPro::EnviarReferenciaParaProducao(const QString& codBar) {
  if (codBar.isEmpty()) return;
  const std::vector<OperacaoAgenda> operacoes = OperacoesDaFichaTecnica(codBar);
  if (operacoes.empty()) {
    ExibirMensagem(QStringLiteral("Produto sem Operações"),
                   QStringLiteral("Esse produto não possui operações de produção cadastrada na ficha técnica"), 1, 1);
    return;
  }
  QDate inicio = QDate::fromString(eDatIniAge->text(), QStringLiteral("dd/MM/yyyy"));
  const QDate fim = QDate::fromString(eDatPer->DatFin()->text(), QStringLiteral("dd/MM/yyyy"));
  if (!inicio.isValid()) inicio = QDate::fromString(eDatPer->DatIni()->text(), QStringLiteral("dd/MM/yyyy"));
  const int alturaDia = int(std::lround(pgPla->height() * 0.6));
  const std::vector<DataProposta> propostas = ProporDatasAgenda(wGra, alturaDia, operacoes, inicio, fim);
  if (propostas.empty()) return;
  sgPosDat->setRowCount(int(propostas.size()));
  AgendaProducao agenda;
  for (int l = 0; l < int(propostas.size()); ++l) {
    const DataProposta& p = propostas[size_t(l)];
    DefinirCelula(sgPosDat, l, 0, p.dat.toString(QStringLiteral("dd/MM/yyyy")));
    DefinirCelula(sgPosDat, l, 1, QString::number(p.operacao.codOpePro) + QStringLiteral(" - ") + p.operacao.opePro);
    DefinirCelula(sgPosDat, l, 2,
                  p.operacao.codCenCus ? QString::number(*p.operacao.codCenCus) + QStringLiteral(" - ") + p.operacao.cenCus
                                       : QString());
    agenda.linhas.push_back({p.operacao.codOpePro, p.dat});
  }
  sgPosDat->resizeColumnsToContents();
  const auto conexao = connect(bProduzir, &QPushButton::clicked, this, [this, agenda, codBar] {
    QString numeros;
    GerarProducaoPedido(codVendaAgenda_, QStringLiteral("PedSai"), true, numeros, QString(), &agenda, codBar, wGra);
  });
  ExibirPainelModal(pPosDat, QStringLiteral("Possíveis datas"), QStringLiteral("fPosDat"));
  disconnect(conexao);
}
