#pragma once
// What the start-up decides for the rest of the run.
#include <QString>

struct EstadoJanelaPrincipal {
  bool FechouAoEntrar = false;            // the start-up decided the run must end
  bool EmpresaEscolhidaAoEntrar = false;  // the company was chosen at login
  bool TraNumLoc = false;                 // the user's right "TraNumLoc"
  bool vUsaNfeLoc = false;                // right "CadNotFis.UsaNfeLoc"
  bool UsaImpNotFis = false;              // config-table key "UsaImpNotFis" = "1"
  QString vCodTabPre;                     // config-table key "tabelapreco" as stored
};

EstadoJanelaPrincipal& EstadoJanela();
