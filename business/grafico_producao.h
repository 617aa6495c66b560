#pragma once
// The items of the production scheduling chart.  The chart is a container
// of day panels; each day panel holds one lane per cost centre (and, for
// planning, one per operation), whose height stands for its daily capacity.
// Each production order and operation is drawn as coloured labels, one per
// working day it takes.  Controls are found by name without regard to case:
//   day panel        "pDat" + ddmmyyyy
//   cost-centre lane "pPro" + ddmmyyyy + "CodCenCusDes_" + cost centre
//   operation lane   "pPro" + ddmmyyyy + "OpePro_" + operation
// The chart's owner builds the panels and lanes; these procedures place
// the items in them.
#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QString>

#include <vector>

#include "foundation/decimal.h"

class QMenu;

// The data of one chart item.
struct tDadosProducao {
  int CodPedPro = 0;    // production order number
  int CodCenCus = 0;    // cost centre (the lane)
  int CodOpePro = 0;    // operation
  QString CodBar;       // product reference
  QString Mer;          // product description
  QString Cli;          // customer name
  QString CodPed;       // sales order code
  int Qua = 0;          // pieces
  Decimal Tempo;        // hours per piece for this operation
  QString NumFicGui;    // the sales order's service-order number
};

// One label of an item, carrying its record.  The pop-up menu is its
// lane's; opened on the item, the menu's property "itemGrafico" names it
// and "faixaGrafico" its lane.
class tItemGraficoProducao : public QLabel {
  Q_OBJECT
public:
  explicit tItemGraficoProducao(QWidget* pai = nullptr) : QLabel(pai) {}
  tDadosProducao DadosProducao;
  QPointer<QMenu> PopupMenu;

protected:
  void contextMenuEvent(QContextMenuEvent* e) override;
};

// A cost-centre lane: hours of work per day and the pop-up menu its items
// get.  Items stack from the top and follow the lane's width.  The menu
// opens on the lane's title and empty space too, with "faixaGrafico"
// naming the lane and no "itemGrafico".
class tCentroCustoGraficoProducao : public QFrame {
  Q_OBJECT
public:
  explicit tCentroCustoGraficoProducao(QWidget* pai = nullptr) : QFrame(pai) {}
  Decimal CapacidadeDiaria;
  QPointer<QMenu> PopupMenu;

protected:
  void resizeEvent(QResizeEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
};

// The program-wide colour counter of the chart items (0..24): the chart
// sets it to 0 before drawing; each distributed item moves it on by one.
extern int CorGraficoProducao;
// Colour n (1..24) of the items' palette.
QColor CorItemGraficoProducao(int n);

// Spreads the hours of an item over consecutive working days from Inicio,
// at most 8 hours a day, Saturdays and Sundays skipped, one label per day
// in the lane of CodCenCus, all in the item's colour.  A missing day panel
// or lane ends the item quietly.  Quantidade and CodOpePro are carried for
// the callers; they do not change the drawing.
void DistribuirItemGraficoProducao(int Quantidade, const QString& CodCenCus, const QString& CodOpePro,
                                   const tDadosProducao& Dados, QWidget* Grafico, const QDate& Inicio,
                                   const Decimal& Horas);

// One label of Horas in the lane: below the labels already there, its
// height the hours times the lane's pixels per hour ((height - 22) /
// CapacidadeDiaria; a capacity of 0 becomes 8), its text and hint the
// item's five lines.
tItemGraficoProducao* CriarItemGraficoProducao(QWidget* Lane, const tDadosProducao& Dados, const Decimal& Horas);

// The first day from Inicio (at most 300 days on, while day panels exist)
// whose operation lane is in use but not full: a free-space marker of the
// wanted height (the day's height / 8 x Horas, at most the room left) is
// added to the lane and the day returned.  An invalid date when none.
QDate ProcurarDiaLivreProducao(QWidget* Grafico, const QString& CodOpePro, const Decimal& Horas,
                               const QDate& Inicio);

// One lane of a day: a cost centre with its daily hours.
struct CentroGraficoProducao {
  int cod = 0;
  QString nome;
  Decimal capacidadeDiaria;
};
// The day's band at topo of the chart: its date label (bold, 12 points,
// 40 pixels high) above a panel "pDat" + ddmmyyyy of altura pixels holding
// one lane per cost centre, side by side in the given order, each as wide
// as the band divided by their number and titled with the centre's name.
// Returns the band; its bottom is topo + 40 + altura.
QWidget* CriarDiaGraficoProducao(QWidget* Grafico, const QDate& Dia, int Topo, int Largura, int Altura,
                                 const std::vector<CentroGraficoProducao>& Centros, QMenu* Popup);
// The lane of the cost centre on the day; null when the chart has none.
QWidget* FaixaCentroGraficoProducao(QWidget* Grafico, const QDate& Dia, int CodCenCus);
// A lane still has room while more than 6 % of the day's height is free
// (its title and items counted as used).
bool FaixaComEspacoProducao(const QWidget* Lane, int AlturaDia);
