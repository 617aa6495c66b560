#pragma once
// A register row written by the code another installation gave it (the
// city, country, party and products of an exchanged sale): updated when a
// row of that code is there, inserted otherwise.  Only the columns the
// table has are written; values are the exchanged texts read by each
// column's type and bound, never pasted.  A code written into a column the
// server numbers moves its sequence past it, so a later row numbered by the
// server does not collide.
#include <QHash>
#include <QString>
#include <utility>
#include <vector>

#include "foundation/db/dataset.h"

class GravadorImportacao {
public:
  // Raises tMeuErro when the table does not exist.
  explicit GravadorImportacao(const QString& tabela);
  bool Tem(const QString& campo) const { return colunas_.contains(campo.toLower()); }

  // Raises tMeuErro on a text the column cannot hold, and the database's
  // error when the row cannot be written.
  void Gravar(const QString& cod, const std::vector<std::pair<QString, QString>>& campos) const;

private:
  struct Coluna {
    QString nome;
    TFieldType tipo = TFieldType::ftUnknown;
  };
  void AvancarSequencia() const;
  QString tabela_, identificador_;
  bool codNumerado_ = false;
  QHash<QString, Coluna> colunas_;
};
