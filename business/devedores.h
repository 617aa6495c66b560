#pragma once
// The debtor list: the codes of the customers with an instalment past due
// (more than CarenciaBloqueio days) and not paid.  An instalment whose paid
// flag is empty counts as unpaid.  Built when the main window is first
// shown and kept open for the run; the credit checks locate a customer code
// (field "codcli") in it.  While the receivables tables (receber, ParRec)
// do not exist the list is open and empty.
class Consulta;

void AbrirListaClienteDevedor();
// The list; nullptr before it is built.
Consulta* ListaClienteDevedor();
