#pragma once
// The register's checks of a consignment line against the party's open
// balance as the engine lists it.  Each answers the refusal's text, empty
// when the line is accepted; an accepted line is booked in the engine, so
// the next column of the same pass sees it.
#include <QDate>
#include <QString>

#include "foundation/decimal.h"

class MotorConsignado;

struct RegraValidacaoConsignado {
  QString EntSai;         // the movement's direction
  bool SemLim = false;    // CadVenCon.SemLim: no day limit, no least efficiency
  int LimDia = 10000;     // LimDiaVenCon; 10000: none
  int LimPor = 0;         // LimPorVenCon, percent
  QDate Hoje;
};

// A product column of the item dialog on a movement of the engine's mode.
QString ValidarItemAcerto(MotorConsignado& m, const RegraValidacaoConsignado& r, int codMer, const QString& codTam,
                          const Decimal& quantidade, const Decimal& valor, const QString& codBar);

// An outbound line about to be deleted, by its stored quantity and value:
// its pieces must still be out.  Only outbound movements are checked.
QString ValidarExclusaoItemAcerto(MotorConsignado& m, const QString& entSai, int codMer, const Decimal& quantidade,
                                  const Decimal& valor);

// One line of a total return about to be written into the new movement
// (direction entSai, party codCli, company codCat: "" for none): the
// engine is read again for that party, so it counts the lines this copy
// wrote already; the party's efficiency (customer mode) and its open pieces
// of the product at this value must allow the return.  A line of a copy as
// exit passes unchecked.
QString ValidarItemDevolucaoTotal(MotorConsignado& m, const RegraValidacaoConsignado& r, int codCli,
                                  const QString& codCat, int codMer, const Decimal& quantidade, const Decimal& valor);
