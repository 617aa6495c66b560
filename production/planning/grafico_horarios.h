#pragma once
// The "Horários" chart of the tracking board: for each day of a period a
// band of lanes, one per cost centre named in the products' operations,
// and in them the board's orders and operations as items of their hours
// (pieces × hours per piece), spread over working days at 8 hours a day.
// Built again from the board at every run; an order can be taken off it.
#include <QDate>
#include <functional>
#include <optional>
#include <vector>

#include "business/grafico_producao.h"
#include "production/planning/relatorios_situacao.h"

class QMenu;
class QWidget;

// The lanes: every cost centre named in some product's operations, by code.
std::vector<CentroGraficoProducao> CentrosDoGraficoHorarios();

// What is drawn from one day on.
struct ItemHorario {
  tDadosProducao dados;
  Decimal horas;
};
// The operations of the rows (already by priority) that start on the day
// or have no start, with pieces and a time; a sub-divided stage draws in
// its first cell.  servico gives an order's service-order number.
std::vector<ItemHorario> ItensDoDiaHorarios(const std::vector<LinhaQuadro>& linhas, const QDate& dia,
                                           const std::function<QString(const QString&)>& servico);

struct PeriodoHorarios {
  QDate inicio, fim;
  int alturaDia = 0;
  int largura = 0;
  bool pedidoDeVenda = false;   // the orders served are sales (their service orders)
};
// Empties the chart and draws the period: the day bands from the top, then
// the items of every day in the lanes of their cost centres.
void DesenharGraficoHorarios(QWidget* grafico, const PeriodoHorarios& p, const std::vector<LinhaQuadro>& linhas,
                             QMenu* popup);

// Takes every item of the order off the chart.
void RemoverOrdemGraficoHorarios(QWidget* grafico, int codPedPro);

// The order's service-order number where the order table keeps one.
QString ServicoDoPedido(bool pedidoDeVenda, const QString& codPed);

// The operations of the reference's technical-sheet product, by their order.
struct OperacaoAgenda {
  int codOpePro = 0;
  QString opePro;
  std::optional<int> codCenCus;
  QString cenCus;
};
std::vector<OperacaoAgenda> OperacoesDaFichaTecnica(const QString& codBar);

// A proposed day for an operation.
struct DataProposta {
  QDate dat;
  OperacaoAgenda operacao;
};
// From inicio on, each operation on the first day whose lane of its cost
// centre still has room (or that the chart does not hold); the next one
// starts where the previous stopped, so proposals never go backwards.  An
// operation that finds no room up to the period's end gets no proposal.
std::vector<DataProposta> ProporDatasAgenda(QWidget* grafico, int alturaDia, const std::vector<OperacaoAgenda>& operacoes,
                                            const QDate& inicio, const QDate& fimPeriodo);

// The items of the sale whose service-order number is os (where sales keep
// one): reference, product, quantity; the sale's code in codVenda.
struct ItemVendaAgenda {
  QString codBar, mer;
  double quaVen = 0;
};
std::vector<ItemVendaAgenda> ItensDaVendaPorServico(const QString& os, int& codVenda);
