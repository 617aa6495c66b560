#pragma once
// A new consignment movement made from another as a whole, without
// widgets: the re-consignment of returned goods as a new exit, or the
// total return of an exit.  The header, every line (its stored quantity
// and value, never the grid's rounded text) and their stock moves are one
// transaction; a return is checked line by line against the party's open
// pieces first.  Nothing is kept when a line is refused or anything fails.
#include <QString>
#include <vector>

#include "sales/documents/registro_consignado.h"
#include "sales/documents/validacao_consignado.h"

class MotorConsignado;

struct CopiaMovimentoConsignado {
  int CodOrigem = 0;                 // the movement copied
  std::vector<int> Linhas;           // its lines (`IteVenCo.cod`), in grid order
  NovoMovimentoConsignado Novo;      // the new header as the panel gives it
  RegraValidacaoConsignado Regra;    // EntSai: the new header's direction
};

struct ResultadoCopiaConsignado {
  int Cod = 0;          // the new movement; 0 when nothing was kept
  QString Erro;         // the reason, when nothing was kept
};

// m: the register's engine in its mode (read again for each return line).
ResultadoCopiaConsignado GerarCopiaConsignado(const CopiaMovimentoConsignado& c, MotorConsignado& m);
