#pragma once
// The installation's yes/no options of the main window's timers, kept with
// the installation record in \ini\config.ini, section "Instalacao." + the
// current record (EmpresaAtual), "1" on, anything else off (default off):
//   FecharInativo=1     the inactivity question and automatic close
//   ConEstAgendado=1    the scheduled stock check of 12:45
//   ExpCaiNoturno=1     the nightly cash export of 22:30
struct OpcoesTemporizadores {
  bool FecharInativo = false;
  bool ConferirEstoqueAgendado = false;
  bool ExportarCaixaNoturno = false;
};

OpcoesTemporizadores LerOpcoesTemporizadores();
