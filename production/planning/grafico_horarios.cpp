#include "production/planning/grafico_horarios.h"

#include <QHash>
#include <QWidget>
#include <algorithm>

#include "business/sql_meu.h"
#include "foundation/geral/banco.h"

namespace {

// Day band plus its date label.
constexpr int kAlturaDataHorarios = 40;

}  // namespace

std::vector<CentroGraficoProducao> CentrosDoGraficoHorarios() {
  const ResultadoPg r = ExecutarMeu(QStringLiteral(
      "select distinct opeprome.codcencus, trim(cencus.cencus), coalesce(cencus.capdia, 0) from opeprome "
      "left join cencus on cencus.cod = opeprome.codcencus where cencus.cencus is not null order by 1"));
  std::vector<CentroGraficoProducao> v;
  for (int l = 0; l < r.Linhas(); ++l) v.push_back({InteiroEm(r, l, 0), TextoEm(r, l, 1), DecimalEm(r, l, 2)});
  return v;
}

std::vector<ItemHorario> ItensDoDiaHorarios(const std::vector<LinhaQuadro>& linhas, const QDate& dia,
                                           const std::function<QString(const QString&)>& servico) {
  std::vector<ItemHorario> itens;
  for (const LinhaQuadro& l : linhas)
    for (const OperacaoLinha& o : l.operacoes) {
      if (o.inicio.isValid() && o.inicio != dia) continue;
      if (!o.saldo || *o.saldo == 0 || o.tempo.trimmed().isEmpty()) continue;
      tDadosProducao d;
      d.CodPedPro = l.codPedPro;
      d.CodOpePro = o.cod;
      d.CodCenCus = o.centros.section(u',', 0, 0).trimmed().toInt();
      d.CodBar = l.codBar, d.Mer = l.mer, d.Cli = l.nomCli, d.CodPed = l.codPed;
      d.Qua = *o.saldo;
      // The board keeps the sheet's time as plain decimal text ("1.5").
      d.Tempo = Decimal::LerSimples(o.tempo.trimmed()).value_or(Decimal::Ler(o.tempo.trimmed()).value_or(Decimal()));
      d.NumFicGui = servico ? servico(l.codPed) : QString();
      itens.push_back({d, d.Tempo * Decimal(d.Qua)});
    }
  return itens;
}

void DesenharGraficoHorarios(QWidget* grafico, const PeriodoHorarios& p, const std::vector<LinhaQuadro>& linhas,
                             QMenu* popup) {
  CorGraficoProducao = 0;
  for (QWidget* w : grafico->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) delete w;
  const std::vector<CentroGraficoProducao> centros = CentrosDoGraficoHorarios();
  int topo = 0;
  for (QDate d = p.inicio; d <= p.fim; d = d.addDays(1)) {
    CriarDiaGraficoProducao(grafico, d, topo, p.largura, p.alturaDia, centros, popup);
    topo += kAlturaDataHorarios + p.alturaDia;
  }
  grafico->setMinimumSize(p.largura, topo);
  grafico->resize(p.largura, topo);
  std::vector<LinhaQuadro> porPrioridade = linhas;
  std::stable_sort(porPrioridade.begin(), porPrioridade.end(),
                   [](const LinhaQuadro& a, const LinhaQuadro& b) { return a.priPro < b.priPro; });
  QHash<QString, QString> servicos;
  const auto servico = [&](const QString& codPed) {
    auto it = servicos.find(codPed);
    if (it == servicos.end()) it = servicos.insert(codPed, ServicoDoPedido(p.pedidoDeVenda, codPed));
    return *it;
  };
  for (QDate d = p.inicio; d <= p.fim; d = d.addDays(1))
    for (const ItemHorario& i : ItensDoDiaHorarios(porPrioridade, d, servico))
      DistribuirItemGraficoProducao(i.dados.Qua, QString::number(i.dados.CodCenCus), QString::number(i.dados.CodOpePro),
                                    i.dados, grafico, d, i.horas);
}

void RemoverOrdemGraficoHorarios(QWidget* grafico, int codPedPro) {
  for (tItemGraficoProducao* i : grafico->findChildren<tItemGraficoProducao*>())
    if (i->DadosProducao.CodPedPro == codPedPro) {
      i->hide();
      i->setParent(nullptr);
      i->deleteLater();
    }
}

QString ServicoDoPedido(bool pedidoDeVenda, const QString& codPed) {
  const QString tabela = pedidoDeVenda ? QStringLiteral("pedsai") : QStringLiteral("ped");
  bool ok = false;
  const int cod = codPed.trimmed().toInt(&ok);
  if (!ok || !ExisteColuna(tabela, QStringLiteral("os"))) return {};
  // The table is one of two fixed names; the code is bound.
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(os::text, '') from %1 where cod = $1").arg(tabela), {cod});
  return r.Linhas() ? TextoEm(r, 0, 0).trimmed() : QString();
}
