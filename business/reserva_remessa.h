#pragma once
// The fixed-width remittance file of goods reservations.  A header line
// begins with "Remessa": the production-order number in columns 9-16 (its
// first "." removed) and the date in columns 37-44; every following line
// up to the next header is an item: the product's external code in
// columns 1-6, the ordered quantity in 43-54 and the delivered one in
// 56-67 (each trimmed, its first "." removed, decimal comma).  Lines before
// the first header are skipped; the last line of the file is an item like
// the others.  Pure format code.
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

struct ItemRemessaReserva {
  QString codigoExterno;
  double quantidadePedida = 0;
  double quantidadeEntregue = 0;
};

struct RemessaReserva {
  QString numero;
  QDate data;
  std::vector<ItemRemessaReserva> itens;
};

std::vector<RemessaReserva> LerRemessaReserva(const QStringList& linhas);

// The operation of a file: 9 when its name holds "9", else 6 when it holds
// "6", else 0.
int OperacaoRemessaReserva(const QString& nomeArquivo);
