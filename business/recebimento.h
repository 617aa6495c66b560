#pragma once
// The entry points between the forms and the batch receipt.
//
// Instalment lists are instalment codes separated by "|" (a trailing "|" is
// allowed); what follows a tab is, for BaixarContasReceber, the value of each
// instalment in the same order, and is dropped by the other two.
#include <QString>

#include "foundation/decimal.h"

class TDataSet;
struct RecusaSobBloqueio;

// Receives the instalments through the receipt wizard (the older
// "TmovRecParBak" while the option AuxRecNov is on, else "TmovRecPar"),
// created by class name.  A received instalment refuses the list ("Conta já
// recebida") before the wizard opens.  True when the instalments were
// received; a failure of the receipt is shown under "Erro ao Receber".
bool ReceberParcelas(const QString& Contas, bool GerarChequeAutomatico);

// Who stands behind a receipt without the wizard: the user, whose right
// CadRec.Pag is checked, or the desk cash register, which opened only for
// who holds its own right to move the cash (MovCai) and receives in the
// operator's name.
enum class AutorizacaoRecebimento { DireitoDoUsuario, CaixaAutorizado };

// Receives the instalments without the wizard, for the forms that know the
// amount and the payment form (1 cheque: the rows of Cheques are linked;
// 2 write-off only; 3 bank account: one entry "Receber" on Conta).
// Needs the right CadRec.Pag unless the cash register authorises it.
// Diferenca is received - due and is spread over the instalments' values;
// with DeixarResto the missing amount lowers the instalments instead and
// a remainder instalment of ValorResto (negative: - Diferenca) is made due
// on VencimentoResto.  Joins the caller's
// transaction (a failure undoes its own work only); the caller commits or
// rolls back by the result: -1 failure, else the code of the remainder
// made, or 0.  A failure shows nothing: its refusal ("Conta já recebida",
// a database error; empty when the right was refused: the rights check
// tells that itself, after the caller's transaction) is left in falha for the caller to show once its
// transaction has closed, so the locked instalments never wait on a dialog.
int BaixarContasReceber(const QString& Contas, Decimal ValorRecebido, int FormaPagamento, Decimal Diferenca,
                        const QString& DataPagamento, const QString& Conta, const QString& VencimentoResto,
                        Decimal ValorResto, bool DeixarResto, TDataSet* Cheques, int CodAbrCc,
                        RecusaSobBloqueio& falha,
                        AutorizacaoRecebimento autorizacao = AutorizacaoRecebimento::DireitoDoUsuario);

// The test before the receipt wizard: false (after "Conta já recebida")
// when a listed instalment is received; the late charges of the overdue
// ones are evaluated so that the index correction series starts here
// (CorrecaoIniciada is cleared first and left as the series sets it).
bool CalcularAcrescimosAtraso(const QString& Contas);
