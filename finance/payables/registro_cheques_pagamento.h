#pragma once
// The payables' cheque forms: the payment assistant and the issued cheques.
void RegistrarFormulariosChequesPagamento();
