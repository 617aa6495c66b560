#pragma once
// The periodic maintenance of the start-up, at most every few days, keyed
// by the config-table date "ProCorAut" (dd/mm/yyyy, default "01/01/1900"):
// a stored date after today counts as four days ago; when that date plus
// three days is before today, today is stored and the maintenance runs
// (the internet cache clean-up and the update check, which belong to the
// program update and install themselves here; nothing installed, nothing
// more runs).
#include <functional>

class QMainWindow;

using AtualizacaoPrograma = std::function<void(QMainWindow& janela)>;
// Installs the maintenance and returns the one installed before.
AtualizacaoPrograma DefinirAtualizacaoPrograma(AtualizacaoPrograma atualizacao);

// True when it was due (today stored).  Without the config table nothing
// happens.
bool ExecutarManutencaoPeriodica(QMainWindow& janela);
