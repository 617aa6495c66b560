#include "production/planning/grafico_horarios.h"

#include <QHash>
#include <QWidget>
#include <algorithm>

#include "business/envio_producao.h"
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

std::vector<OperacaoAgenda> OperacoesDaFichaTecnica(const QString& codBar) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select opeprome.codopepro, coalesce(trim(opepro.opepro), ''), opeprome.codcencus, "
                     "coalesce(trim(cencus.cencus), '') from opeprome left join opepro on opepro.cod = opeprome.codopepro "
                     "left join cencus on cencus.cod = opeprome.codcencus where opeprome.codmerpro = $1 "
                     "and opeprome.codopepro is not null order by opepro.ord, opeprome.cod"),
      {RetornaMercadoriaFichaTecnica(codBar)});
  std::vector<OperacaoAgenda> v;
  for (int l = 0; l < r.Linhas(); ++l)
    v.push_back({InteiroEm(r, l, 0), TextoEm(r, l, 1),
                 r.Nulo(l, 2) ? std::nullopt : std::optional<int>(InteiroEm(r, l, 2)), TextoEm(r, l, 3)});
  return v;
}

std::vector<DataProposta> ProporDatasAgenda(QWidget* grafico, int alturaDia, const std::vector<OperacaoAgenda>& operacoes,
                                            const QDate& inicio, const QDate& fimPeriodo) {
  std::vector<DataProposta> v;
  QDate dia = inicio;
  for (const OperacaoAgenda& o : operacoes) {
    for (;;) {
      QWidget* faixa = o.codCenCus ? FaixaCentroGraficoProducao(grafico, dia, *o.codCenCus) : nullptr;
      if (!faixa || FaixaComEspacoProducao(faixa, alturaDia)) {
        v.push_back({dia, o});
        break;
      }
      dia = dia.addDays(1);
      if (dia > fimPeriodo) break;
    }
  }
  return v;
}

std::vector<ItemVendaAgenda> ItensDaVendaPorServico(const QString& os, int& codVenda) {
  codVenda = 0;
  std::vector<ItemVendaAgenda> v;
  if (!ExisteColuna(QStringLiteral("pedsai"), QStringLiteral("os"))) return v;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(trim(mercador.codbar), ''), coalesce(trim(mercador.mer), ''), "
                     "coalesce(itepedsa.quaven, 0)::float8, pedsai.cod from pedsai "
                     "left join itepedsa on itepedsa.codped = pedsai.cod "
                     "left join mercador on mercador.cod = itepedsa.codmer where pedsai.os::text = $1 "
                     "order by pedsai.cod, itepedsa.cod"),
      {os.trimmed()});
  for (int l = 0; l < r.Linhas(); ++l) {
    if (l == 0) codVenda = InteiroEm(r, 0, 3);
    v.push_back({TextoEm(r, l, 0), TextoEm(r, l, 1), TextoEm(r, l, 2).toDouble()});
  }
  return v;
}
