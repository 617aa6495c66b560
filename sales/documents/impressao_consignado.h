#pragma once
// The printout of a settlement on \ini\ImpMovVenCon.ini: the products of the
// listing pivoted by size (one row per reference, colour and unit value),
// the party's quantities per unit of measure, and the totals of the screen
// in the final band.  No widgets of its own: the caller owns the engine and
// the two work grids.
#include <QString>

class MotorConsignado;
class QTableWidget;
class tRelSof1;

struct DadosImpressaoConsignado {
  MotorConsignado* motor = nullptr;
  QString parte;          // the party's name as the party editor shows it
  QTableWidget* sg1 = nullptr;   // one row per product row
  QTableWidget* sg2 = nullptr;   // the same by size
  bool empresaVisivel = false;   // the company editor is shown: its codes filter the units
};

// Fills sg1 and sg2 from the product list.
void MontarGradesImpressaoConsignado(const DadosImpressaoConsignado& d);

// The engine's print routine (run again from the preview).
void ImprimirAcertoConsignado(tRelSof1& relatorio, const DadosImpressaoConsignado& d, bool visualizar);
