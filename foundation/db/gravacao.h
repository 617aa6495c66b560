#pragma once
// Writing one row of a data set to its table: one INSERT, UPDATE or DELETE
// with bound values, addressed by the primary key (or, without one, by all
// the original values, one row only).  UPDATE and DELETE take the row lock
// with FOR UPDATE NOWAIT in the same statement, so a row held by another
// transaction fails at once, naming the holder.
#include <QString>
#include <vector>

#include "foundation/db/valor.h"

class TConexao;

struct Destino {
  QString nome;                   // the table's plain name (locks, messages)
  QString tabela;                 // quoted
  std::vector<QString> colunas;   // per data-set field: quoted column, or empty (not stored)
  std::vector<bool> aparar;       // per data-set field: char(n), trimmed on reading
  std::vector<int> chave;         // field indexes of the primary key; empty: no key
  bool Valido() const { return !tabela.isEmpty(); }
  // The key values of a row (all stored columns when there is no key).
  std::vector<Valor> ValoresChave(const Linha& l) const;
};

// Each returns the row as stored (RETURNING), with the fields that have no
// column copied from the given row.  alterados marks the fields to send.
Linha InserirLinha(TConexao& c, const Destino& d, const Linha& nova, const std::vector<bool>& alterados);
Linha AtualizarLinha(TConexao& c, const Destino& d, const Linha& original, const Linha& nova,
                     const std::vector<bool>& alterados);
void ExcluirLinha(TConexao& c, const Destino& d, const Linha& original);
// The row as stored now; raises when another session deleted it.
Linha RelerLinha(TConexao& c, const Destino& d, const Linha& atual);

// Every row of a result whose columns are the data set's fields, in order.
std::vector<Linha> LinhasDoResultado(const class ResultadoPg& r, const std::vector<bool>& aparar);
