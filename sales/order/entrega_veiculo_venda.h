#pragma once
// What a new sale's header takes from earlier records once it is written:
// the delivery address from its customer and, in workshop installations,
// the vehicle data of the last sale with the same plate.  Each step writes
// only the columns this database has.

class QString;

// The sale's delivery address (`EndEnt`, `BaiEnt`, `CepEnt`, `CidEnt`) from
// the customer: its delivery address when filled, else its main address;
// the city as name + "-" + state.  Nothing without `pedsai.EndEnt`.
void CopiarEnderecoEntregaVenda(int codVenda, int codCli);

// The vehicle (`PlaVei`, `MarVei`, `KmVei`, `AnoVei`, `ModVei`) of the last
// other sale with that plate, when that sale is of the same customer.
void CopiarVeiculoDaPlacaVenda(int codVenda, int codCli, const QString& placa);
