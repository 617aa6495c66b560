#pragma once
// Requisitions used as transport documents (installation option
// ReqMatTransporte of the current company record): the header then carries
// the vehicle's plate, type, carrier, driver and the customer, fields the
// installation declares; each rule here applies only to the fields the
// header has.
#include <QString>
#include <QStringList>

class TDataSet;

// The installation's switch.
bool TransporteRequisicao();

// A plate of 8 characters typed into the header being edited: its vehicle's
// type, carrier, driver and `Pre` copied, the carrier's name into NomTra;
// an unknown plate clears them and says so.
void PreencherPlacaRequisicao(TDataSet& cabecalho);

// Before the header is posted: the plate must exist, the cost centre must be
// given and not blocked.  False after the message.
bool ConferirTransporteRequisicao(TDataSet& cabecalho);

// The plate of the vehicle registered under `cod` in PlaVei (the row the
// plate lookup chose); empty when there is none.
QString PlacaDoVeiculo(const QString& cod);

// The lookup filter lines of the header shown: routes (Trecho) of its cost
// centre, unblocked cost centres of its customer.  Each table's lines only
// where the installation declared the columns they name; an empty code
// limits the lookup to rows without one.
QStringList FiltroPesquisaRequisicao(const TDataSet& cabecalho);
