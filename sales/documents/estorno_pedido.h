#pragma once
// Undoing the receivable of a customer order: every receivable of the
// order's receipt group (`receber.CodPedSaiRec` = the order's `CodPedRec`)
// is found in the receivables register, each of its instalments has its
// receipt reversed, it is unlinked from the group and deleted by the
// register; then every order of the group loses `ConRec` and `CodPedRec`.
// One transaction (a savepoint inside a caller's): a refusal or a failure
// keeps everything, told under "Erro ao Estornar o financeiro do pedido.".
// No widgets besides the messages.
class RegistroReceber;

// True when the receivable was reversed.
bool EstornarFinanceiroPedido(int codPed, RegistroReceber& registro);
