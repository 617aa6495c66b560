#pragma once
// The gym module's dialogs of the main menu: panels of the gym form
// tcadAluMod shown as dialogs of their own; and "Receber Conta".

// Set while the product-sale dialog of the gym is open.
extern bool VenderProdutoAcademia;

void GerarMensalidades1Click();
void VenderProduto1Click();
void VendadeProduto1Click();
// With the gym module: the gym receipt form; without it: the quick receipt
// (right CadRec.Pag).
void ReceberConta1Click();
bool ReceberContaDisponivel();
