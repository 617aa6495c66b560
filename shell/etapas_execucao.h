#pragma once
// Installs the start-up's steps that fill the run values and adjust the
// menu to the installation (etapas_inicio.h): the config-table options
// (opcoes_execucao.h), the menu items by module (menu_modulos.h, chained
// onto ParametrosModulos), the cash desk, default cash account and
// cash-export gate (caixa_inicio.h), the letter flags (letras_codigos.h),
// the periodic maintenance (manutencao_periodica.h) and, in the step of
// the corrective routines, the fixed bank-entry types.  Called once from
// main(), before the start-up.
void InstalarEtapasExecucao();
