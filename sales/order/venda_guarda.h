#pragma once
// The state of a sale that the money operations of the sales order forms
// check before they change anything.
#include <QString>
#include <optional>

#include "sales/order/guardas_venda.h"

struct EstadoVendaGravada {
  bool existe = false;
  int bai = 0, exportou = 0, codCom = 0;
  QString codCfo;
};

EstadoVendaGravada LerEstadoVenda(int codVenda);

// A posted sale (`Bai` 1) refuses: the message with cabecalho and
// "Venda já baixada" (stop), and false.  A missing sale refuses too.
bool VendaAceitaAlteracao(int codVenda, const QString& cabecalho);

// The sale locked (inside the caller's transaction) and read as the guards
// of GuardaVenda read it, with its receivable mark in conRec: a writer whose
// window checked the sale before a question or a dialog decides again on
// it.  Nothing when the sale is gone.
std::optional<EstadoVenda> BloquearEstadoVenda(int codVenda, int& conRec);

// The sale locked inside the caller's transaction for a change its window
// allowed because the sale was not posted: a sale posted at another
// workstation since (or gone) raises RecusaSobBloqueio with cabecalho and
// "Venda já baixada" ("Venda não encontrada"), told once the transaction
// has rolled back.
void BloquearVendaNaoBaixada(int codVenda, const QString& cabecalho);
