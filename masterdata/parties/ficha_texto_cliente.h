#pragma once
// The customer's text sheet for credit approval: personal, address,
// employment, family and reference data at fixed places of a text printer
// page, then a second page with the code and name in large bold type.
#include <QDate>
#include <QString>
#include <functional>

class QIODevice;
struct tComImp;

struct FichaTextoCliente {
  // The text of a customer field by name (empty when the table lacks it).
  std::function<QString(const QString&)> campo;
  QString cidade, uf;   // of the customer's city
  QDate hoje;
};

// esq: the left margin, in columns.  The position counters must be at the
// start of the output.
void EscreverFichaTextoCliente(QIODevice& saida, const FichaTextoCliente& ficha, int esq, const tComImp& codigos);
