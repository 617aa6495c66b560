#pragma once
// The state of a sale that the money operations of the sales order forms
// check before they change anything.
#include <QString>

struct EstadoVendaGravada {
  bool existe = false;
  int bai = 0, exportou = 0, codCom = 0;
  QString codCfo;
};

EstadoVendaGravada LerEstadoVenda(int codVenda);

// A posted sale (`Bai` 1) refuses: the message with cabecalho and
// "Venda já baixada" (stop), and false.  A missing sale refuses too.
bool VendaAceitaAlteracao(int codVenda, const QString& cabecalho);
