// The tab "Horários": "Executar" draws the period's chart from the board;
// an item's popup deletes its order (with its transfers) and takes it off
// the chart.
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QLabel>
#include <algorithm>
#include <cmath>

#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "production/planning/acoes_quadro.h"
#include "production/planning/grafico_horarios.h"
#include "production/planning/rsitorpr.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"
#include "foundation/ini/caminho.h"

void TrelSitOrdPro::MontarHorarios() {
  pmGra = new QMenu(this);
  pmGra->setObjectName(QStringLiteral("pmGra"));
  QAction* imprimir = pmGra->addAction(QStringLiteral("Imprimir"));
  imprimir->setObjectName(QStringLiteral("Imprimir1"));
  connect(imprimir, &QAction::triggered, this, [this] {
    if (auto* faixa = qobject_cast<QWidget*>(pmGra->property("faixaGrafico").value<QObject*>())) ImprimirFaixa(faixa);
  });
  QAction* excluir = pmGra->addAction(QStringLiteral("Excluir Todas Operações da OP"));
  excluir->setObjectName(QStringLiteral("ExcluirTodasOperacoes1"));
  // Opened on the lane rather than on an item, there is no order to delete.
  connect(pmGra, &QMenu::aboutToShow, this, [this, excluir] {
    excluir->setEnabled(qobject_cast<tItemGraficoProducao*>(pmGra->property("itemGrafico").value<QObject*>()) != nullptr);
  });
  connect(excluir, &QAction::triggered, this, [this] {
    if (auto* item = qobject_cast<tItemGraficoProducao*>(pmGra->property("itemGrafico").value<QObject*>()))
      ExcluirOrdemDoGrafico(item->DadosProducao);
  });
  connect(bExe, &QPushButton::clicked, this, [this] { bExeClick(); });
}

void TrelSitOrdPro::bExeClick() {
  if (!eDatPer->IsValid()) return;
  const QDate inicio = QDate::fromString(eDatPer->DatIni()->text(), QStringLiteral("dd/MM/yyyy"));
  const QDate fim = QDate::fromString(eDatPer->DatFin()->text(), QStringLiteral("dd/MM/yyyy"));
  if (!inicio.isValid() || !fim.isValid() || fim < inicio) {
    ExibirMensagem(QStringLiteral("Horários"), QStringLiteral("Informe o período."), 1, 1);
    return;
  }
  pgPla->setCurrentWidget(findChild<QWidget*>(QStringLiteral("tsHor")));
  PeriodoHorarios p;
  p.inicio = inicio, p.fim = fim, p.pedidoDeVenda = pedidoDeVenda_;
  p.alturaDia = int(std::lround(pgPla->height() * 0.6));
  auto* area = findChild<QScrollArea*>(QStringLiteral("sbGra"));
  p.largura = std::max(area->viewport()->width() - 2, 400);
  const int recNo = tPlaPro->RecNo();
  tPlaPro->DisableControls();
  const std::vector<LinhaQuadro> linhas = LinhasDoQuadro();
  if (recNo > 0) tPlaPro->SetRecNo(recNo);
  tPlaPro->EnableControls();
  DesenharGraficoHorarios(wGra, p, linhas, pmGra);
}

void TrelSitOrdPro::ExcluirOrdemDoGrafico(const tDadosProducao& item) {
  if (!PermiteExcluir(QStringLiteral("CadTraPro"))) return;
  if (ExibirMensagem(QStringLiteral("Excluindo OP"),
                     QStringLiteral("Confirma excluir|OP: ") + QString::number(item.CodPedPro) + QStringLiteral("|OS: ") +
                         item.NumFicGui + QStringLiteral("|Ref: ") + item.CodBar,
                     2, 2) != 1)
    return;
  if (!ExcluirOrdemProducaoQuadro(item.CodPedPro)) return;
  RemoverOrdemGraficoHorarios(wGra, item.CodPedPro);
  ExibirMensagem(QStringLiteral("Excluindo OP"), QStringLiteral("Ordem de produção excluída."), 4, 1);
}

// The programme of a lane: its day from the lane's name, its title and its
// items from the top down.
void TrelSitOrdPro::ImprimirFaixa(QWidget* faixa) {
  ProgramacaoFaixa p;
  p.dia = QDate::fromString(faixa->objectName().mid(4, 8), QStringLiteral("ddMMyyyy"));
  QList<QLabel*> filhos = faixa->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
  std::stable_sort(filhos.begin(), filhos.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
  for (QLabel* l : filhos) {
    if (qobject_cast<tItemGraficoProducao*>(l)) p.itens << l->text();
    else if (p.etapa.isEmpty()) p.etapa = l->text();
  }
  ExecutarRelatorioTexto(relatorio_, PastaSistema + QStringLiteral("\\ini\\Imprimir.ini"),
                         [this, p] { ImprimirProgramacao(*relatorio_, p); });
}
