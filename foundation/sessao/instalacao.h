#pragma once
#include <QString>

// The installation records (RegCli.Cadastro) and EmpresaAtual are settings
// of \ini\config.ini, read at start-up before the data dictionary is merged
// (the module switches decide which dictionary parts are merged):
//
//   [Instalacao]
//   EmpresaAtual=0        index of the record in use, 0 to 20
//
//   [Instalacao.0]        one section per record, Instalacao.0 .. Instalacao.20
//   Fantasia=...          trade name
//   Razao=...             legal name
//   cgc=...               CNPJ
//   ins=...               state registration
//   NumPriNf=1            number of the first nota fiscal, 0 to 65535
//   controle=...          the installation's identification code
//   Vendas=1              each switch of tRegCliCad under its own name, "1"/"0"
//
// Defaults of what is missing or unreadable: texts empty, NumPriNf 0,
// EmpresaAtual 0; the modules of the sale road on (Financeiro, Vendas,
// NotaFiscal) and every other switch off.  Section and key names are
// compared without regard to case.  The reader writes nothing.

// Fills RegCli.Cadastro and EmpresaAtual, then the options of the record in
// use (opcoes_receber.h); RegCli.Diverso is left alone.
void LerRegistroInstalacao();

// A switch of the record in use ([Instalacao.<EmpresaAtual>]), read when
// asked: on only when set to "1".
bool OpcaoInstalacaoLigada(const QString& chave);
