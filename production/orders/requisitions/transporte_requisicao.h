#pragma once
// Requisitions used as transport documents (installation option
// ReqMatTransporte of the current company record): the header then carries
// the vehicle's plate, type, carrier, driver and the customer, fields the
// installation declares; each rule here applies only to the fields the
// header has.
#include <QString>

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
