#pragma once
// The register's operations on a payable's instalments, without widgets:
// the register asks for the values (the account, the advance, the day, the
// value, the purchase) and calls these.  Each one writes in one transaction
// (a caller's is joined under a savepoint), re-reads the instalment under
// its row lock before deciding, shows its refusals and failures once the
// transaction has closed, and answers whether it wrote.
#include <QString>

namespace ContasPagar {

// "Programar Débito": the open instalment without a payment form is to be
// debited on the account (form 3 and one `ParPagCC` row).
bool ProgramarDebito(long long parcela, int contaCorrente);
// "Desprogramar": the programming undone (form 0, its `ParPagCC` row gone).
bool DesprogramarDebito(long long parcela);

// "Abater com Adiantamento": the open instalment is settled with the
// supplier's advance (the advance instalment's `SalAdiPag` balance), whole,
// or split into a settled "a" and an open "b" when the balance is smaller.
// A balance row gone meanwhile changes nothing, silently.
bool AbaterComAdiantamento(long long parcela, long long parcelaAdiantamento);

// "Alterar Dia de Vencimento": the current instalment and every later one
// of its payable that is not paid take the typed day in their own month.
bool AlterarDiaVencimento(long long parcelaAtual, const QString& diaDigitado);
// "Alterar Valor": the current instalment and every later open one take
// the typed value; the allocation is rescaled once.
bool AlterarValorParcelas(long long parcelaAtual, const QString& valorDigitado);

// "E&xcluir" of the events: the event goes and the open instalment loses
// the value it added, together; an instalment that is not open keeps its
// events ("Parcela já Baixada").
bool ExcluirEventoParcela(long long parcela, long long evento);

// "Carregar Compra": the purchase's stock posted and its payable created
// together (both or neither); the payable's code, or 0 after the message.
int CarregarCompra(int pedido);

}  // namespace ContasPagar
