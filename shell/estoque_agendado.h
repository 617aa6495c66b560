#pragma once
// The scheduled stock check: once per run, between 12:45 and 12:48, on the
// workstation that shares the program folder (pasta_compartilhada.h), the
// product register "tcadMer" runs its stock check (its slot
// Conferir1Click).  Only when the installation's scheduled stock check is on
// (opcoes_temporizadores.h) and the program is working (more than one data
// set on the connection).  The register belongs to the stock subsystem:
// while it is not registered nothing runs.

// One tick's step; VerificouEstoque is the window's "has run in this run".
void ConferirEstoqueAgendado(bool& VerificouEstoque);
