#pragma once
// The menu's "Opções": the options dialog (tgetCon on section "geral" of
// \ini\config.ini), and an operation-log entry for each of the receivables'
// fine ("MultaRec") and monthly interest ("JuroMesRec") that it changed.
void AbrirOpcoes();
