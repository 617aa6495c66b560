#pragma once
// The invoice-request monitor (tMonReqFat, every 15 s): each tick answers the
// pending invoice request of the watched folder.  The work itself belongs to
// the shared business procedures (ProcessarRequisicaoNota), which install it
// here (InstalarProcessadorRequisicaoNota); until then a tick does nothing.  The forms that write a request run
// the same tick once themselves (ExecutarMonitorRequisicoes), and read
// MonitorRequisicoesLigado() to tell whether this workstation monitors.
//
// The watched folder is the print folder of the remote-desktop client that
// this session serves (setting "PastaImpressaoCliente" of section geral of
// \ini\config.ini, default <program folder>/PastaDeImpressaoCliente), or
// PastaImpressao when the workstation's NF-e local flag is set.
#include <functional>

class QMainWindow;

// vUsaNfeLoc: the workstation's NF-e local flag.
using ProcessadorRequisicaoNota = std::function<void(bool vUsaNfeLoc)>;
ProcessadorRequisicaoNota DefinirProcessadorRequisicaoNota(ProcessadorRequisicaoNota processador);

class QString;

// The request folder of a monitor tick (PastaRequisicaoNota).
QString PastaMonitorada();
// Hands the monitor's ticks to ProcessarRequisicaoNota (start-up).
void InstalarProcessadorRequisicaoNota();

// The start-up's step, for a user who may open "MonReqFat": writes
// "TestaPasta.Txt" into the watched folder; the monitor runs exactly when
// that worked, otherwise "Erro ao monitorar NFe" says which folder failed.
void LigarMonitorRequisicoes(QMainWindow& janela);
bool MonitorRequisicoesLigado(QMainWindow& janela);
// One tick (tMonReqFat.OnTimer).
void ExecutarMonitorRequisicoes();
