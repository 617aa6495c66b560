#pragma once
// The movement kinds of the sale imports: the mark put before the code of
// the request and the form state the invoice builder reads.
#include <QString>
#include <optional>

struct MovimentoImportacaoTs {
  QString marca;
  std::optional<bool> impSai;      // unset: left as it is
  std::optional<bool> impNotEnt;
};

// A kind of the TS dialog ("Venda", "Consignado", "Compra", ...); saida:
// "Saída" is the chosen note kind of a consignment or requisition.
MovimentoImportacaoTs MovimentoTs(const QString& tipo, bool saida);

struct MovimentoImportacaoDos {
  QString codigo;   // the legacy movement code
  QString marca;
};

// A kind of the DOS dialog ("Venda", "Entrada por transf.", ...).
MovimentoImportacaoDos MovimentoDos(const QString& tipo);
