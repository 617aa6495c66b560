#pragma once
// Where a data set's rows come from.  Positions are 0-based in the data
// set's current order, over the rows that pass its filter and range.
//
// A source over a big result need not know how many rows it has: it reads
// them as they are asked for, and counts only when asked (Contagem).  A
// search in a big table finds its row without counting the rows before it:
// the positions are then provisional, counted from the row found (the row
// found is position 0 of the frame), until FixarPosicoes counts where that
// row really stands and tells by how much every position moves.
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
  // The number of rows; positions first made exact (FixarPosicoes) and the
  // rows counted when that was not done yet.
  virtual int Contagem() = 0;
  // The row at pos, fetching it when needed; nullptr past the end.
  virtual const Linha* Em(int pos) = 0;
  // The first row in order that meets every criterion.
  virtual std::optional<int> Procurar(const std::vector<CriterioBusca>& criterios) = 0;
  // This data set wrote a row: where it stands now (-1: it no longer passes
  // the filter).  sugerida is where an inserted row shows in an unordered set.
  // The positions are exact when these are called.
  virtual int Inserida(const Linha& l, int sugerida) = 0;
  virtual int Atualizada(int pos, const Linha& l) = 0;
  virtual void Removida(int pos) = 0;

  // What is known without asking the server: the count once known, else
  // the rows up to the last one read.
  virtual int Conhecidas() { return Contagem(); }
  // The count is known (and the positions are exact).
  virtual bool ContagemConhecida() const { return true; }
  // Rows may follow the ones known; MaisLinhas reads the next ones.
  bool PodeHaverMais() const { return !ContagemConhecida(); }
  virtual void MaisLinhas() {}
  // Counting soon after the first page shows is cheap enough to do without
  // being asked (a table, over an index), not the whole of a query result.
  virtual bool ContarLogo() const { return false; }
  // The positions are counted from a row found by a search.
  virtual bool Provisoria() const { return false; }
  // Makes the positions exact; returns what every position adds.
  virtual int FixarPosicoes() { return 0; }
  // Rows fetched from the server.
  long long buscadas = 0;
};
