#include "shell/etapas_janela.h"

#include "shell/backups.h"
#include "shell/atualizacao_programa.h"
#include "shell/cclinov.h"
#include "shell/corretivas/rotinas_corretivas.h"
#include "shell/etapas_execucao.h"
#include "shell/intercambio.h"
#include "shell/manutencao_banco.h"
#include "shell/menu_principal.h"
#include "shell/monitor_requisicoes.h"
#include "shell/paineis_inicio.h"
#include "shell/painel_inicial.h"
#include "shell/registro_shell.h"
#include "shell/relatorios_plugin.h"
#include "shell/status_servico_nfe.h"
#include "shell/tabelas_referencia.h"
#include "shell/temporizadores.h"

void InstalarPartesJanelaPrincipal() {
  RegistrarFormulariosShell();      // the login, the user register
  InstalarEtapasMenuPrincipal();    // table menu and Vcl.Menus.ini at start-up
  InstalarEtapasRelatoriosPlugin(); // report plug-ins, after Vcl.Menus.ini (chains onto it)
  InstalarEtapasTemporizadores();   // the main window's timers
  InstalarProcessadorRequisicaoNota(); // the invoice-request monitor answers requests
  InstalarCorrecaoPlanoContasParcela(); // "Corrigir Arredondamentos" shares allocations out again
  InstalarEtapasExecucao();         // run values, menu items by module, cash desk and gate
  InstalarEtapasPainelInicial();    // side-panel pictures and the user's shortcuts
  InstalarEtapasPaineisInicio();    // the home panels of work waiting for the user
  InstalarEtapaImplantacao();       // the implementation checklist in the start panel
  InstalarEtapaRotinasCorretivas(); // the corrective routines after the company choice
  InstalarCarregadoresReferencia(); // their loads of the fuel codes, cities and NCM/NBS
  InstalarEtapaBackups();           // the backup form, hidden, with its daily timer
  InstalarAtualizacaoPrograma();    // the periodic check for corrections
  InstalarIntercambio();            // the nightly cash export and the import's hooks
  InstalarStatusServicoNFe();       // the NF-e status query of the access-key procedures
}
