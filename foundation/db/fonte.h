#pragma once
// Where a data set's rows come from.  Positions are 0-based in the data
// set's current order, over the rows that pass its filter and range.
#include <optional>
#include <vector>

#include "foundation/db/valor.h"

struct CriterioBusca {
  int campo = 0;             // field index
  Valor valor;               // in the field's server form (text fields: as typed)
  bool semCaixa = false;     // text fields only
  bool parcial = false;      // text fields only: a prefix
};

class FonteLinhas {
public:
  virtual ~FonteLinhas() = default;
  virtual int Contagem() = 0;
  // The row at pos, fetching it when needed; nullptr past the end.
  virtual const Linha* Em(int pos) = 0;
  // The first row in order that meets every criterion.
  virtual std::optional<int> Procurar(const std::vector<CriterioBusca>& criterios) = 0;
  // This data set wrote a row: where it stands now (-1: it no longer passes
  // the filter).  sugerida is where an inserted row shows in an unordered set.
  virtual int Inserida(const Linha& l, int sugerida) = 0;
  virtual int Atualizada(int pos, const Linha& l) = 0;
  virtual void Removida(int pos) = 0;
  // Rows fetched from the server.
  long long buscadas = 0;
};
