#include "shell/etapas_execucao.h"

#include "business/tipos_caixa.h"
#include "business/tipos_conta_corrente.h"
#include "foundation/geral/tratarexcecao.h"
#include "shell/caixa_inicio.h"
#include "shell/etapas_inicio.h"
#include "shell/letras_codigos.h"
#include "shell/manutencao_periodica.h"
#include "shell/menu_modulos.h"
#include "shell/opcoes_execucao.h"

void InstalarEtapasExecucao() {
  EtapasInicio& e = EtapasInicioAtuais();
  e.OpcoesEstoque = [](QMainWindow&) { CorrigirEstoque(); };
  Encadear(e.ParametrosModulos, AplicarModulosMenu);
  e.TerminalCaixa = [](QMainWindow&) { ConferirTerminalCaixa(); };
  e.CaixaPadrao = [](QMainWindow&) { DefinirCaixaPadrao(); };
  e.LetrasCodigos = [](QMainWindow&) { DefinirLetrasCodigos(); };
  e.ValoresNotaFiscal = [](QMainWindow&) { LerValoresNotaFiscal(); };
  e.ManutencaoPeriodica = [](QMainWindow& janela) { ExecutarManutencaoPeriodica(janela); };
  e.ExportacaoCaixa = [](QMainWindow&) { ConferirExportacaoCaixa(); };
  // The posting procedures use the fixed bank-entry and cash types before
  // anyone opens their registers.
  Encadear(e.RotinasCorretivas, [](QMainWindow&) {
    try {
      CriarTiposContaCorrenteFixos();
      CriarTiposCaixaFixos();
    } catch (...) {
      TratarExcecao(std::current_exception());
    }
  });
}
