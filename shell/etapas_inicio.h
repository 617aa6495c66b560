#pragma once
// The steps of the start-up that belong to other parts of the main window
// (corrective routines, backups, update check, invoice-request monitor,
// timers, menus, shortcuts...).  The start-up calls each hook at its place
// in the sequence; a hook nobody installed does nothing.  The part that
// owns a step installs its hook once, before the start-up runs.
#include <functional>

class QMainWindow;

struct EtapasInicio {
  using Etapa = std::function<void(QMainWindow&)>;
  Etapa TemporizadorInicial;     // the one-second timer's handler, run once before the configuration
  Etapa PaineisInicio;           // home panels and their queries
  Etapa FigurasMenu;            // the side panel's pictures
  Etapa ConferirChaves;          // KeyViolation.txt: counters of a table
  Etapa MensagensUsuarios;       // timer of messages between users (not when the start-up ends the run)
  Etapa EtapasImplantacao;       // the implementation checklist panel
  Etapa ParametrosModulos;       // recompute form, message event, menu items by module
  Etapa TerminalCaixa;           // cash terminal and fiscal printer port
  Etapa MenuTabelas;             // table menu and product sections
  Etapa OpcoesEstoque;           // config-table options (CorrigirEstoque)
  Etapa CaixaPadrao;             // default cash account
  Etapa RotinasCorretivas;       // not when the start-up ends the run
  Etapa TelasIniciais;           // nota fiscal form, shortcuts, home-screen parameters
  Etapa LetrasCodigos;           // letter flags of product and colour codes
  Etapa OcultarMenus;            // menu items the user may not open
  Etapa ValoresNotaFiscal;       // invoicing values of the config table
  Etapa MonitorRequisicoes;      // invoice-request monitor
  Etapa Backups;                 // the backups form
  Etapa ManutencaoPeriodica;     // cache clean-up and update check
  Etapa ExportacaoCaixa;         // cash-export check
  Etapa AposLogin;               // shortcuts and home parameters after a log-off's new login
  Etapa AposLogoff;              // nobody logged in: shortcuts and home panels go away
};

EtapasInicio& EtapasInicioAtuais();

// Adds nova to the step: a hook already installed there runs first.
void Encadear(EtapasInicio::Etapa& etapa, EtapasInicio::Etapa nova);

// Runs the hook when installed.
void ExecutarEtapa(const EtapasInicio::Etapa& etapa, QMainWindow& janela);
