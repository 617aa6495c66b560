#pragma once
// What the start-up decides for the rest of the run.
#include <QString>

struct EstadoJanelaPrincipal {
  bool FechouAoEntrar = false;            // the start-up decided the run must end
  bool TraNumLoc = false;                 // the user's right "TraNumLoc": keep Num Lock on
  bool vUsaNfeLoc = false;                // right "CadNotFis.UsaNfeLoc"
  bool UsaImpNotFis = false;              // config-table key "UsaImpNotFis" = "1"
  bool ChamouLista = false;               // the menu's product search is open: F10 opens no other
  QString vCodTabPre;                     // config-table key "tabelapreco" as stored
};

EstadoJanelaPrincipal& EstadoJanela();
