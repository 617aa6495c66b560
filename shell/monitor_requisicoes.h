#pragma once
// The invoice-request monitor (tMonReqFat, every 15 s): each tick answers the
// pending invoice request of the print folder.  The work itself belongs to
// the shared business procedures (ProcessarRequisicaoNota), which install it
// here; until then the monitor never starts.  The forms that write a request
// run the same tick once themselves (ExecutarMonitorRequisicoes), and read
// MonitorRequisicoesLigado() to tell whether this workstation monitors.
#include <functional>

class QMainWindow;

// vUsaNfeLoc: the workstation's NF-e local flag.
using ProcessadorRequisicaoNota = std::function<void(bool vUsaNfeLoc)>;
ProcessadorRequisicaoNota DefinirProcessadorRequisicaoNota(ProcessadorRequisicaoNota processador);

// The start-up's step: starts the monitor for a user with the right
// "MonReqFat" whose print folder is writable, when a processor is installed.
void LigarMonitorRequisicoes(QMainWindow& janela);
bool MonitorRequisicoesLigado(QMainWindow& janela);
// One tick (tMonReqFat.OnTimer).
void ExecutarMonitorRequisicoes();
