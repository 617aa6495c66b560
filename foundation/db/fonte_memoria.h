#pragma once
// Rows held in memory: the whole result of a query (or of a small table).
// Filter, range and order are applied here to the fetched rows.
#include <functional>
#include <memory>

#include "foundation/db/dataset.h"
#include "foundation/db/fonte.h"

// The rows a memory source reads and writes.  Several sources (one per
// filter or order) may share them; a deleted row stays in place, marked, so
// the indexes of the others do not move.
struct LinhasMemoria {
  std::vector<Linha> linhas;
  std::vector<bool> removidas;
};

class FonteMemoria : public FonteLinhas {
public:
  using Passa = std::function<bool(const Linha&)>;
  // ordem: field indexes and their types; empty keeps the fetched order.
  // jaOrdenadas: the server already sorted the rows (its collation wins);
  // the order then only places rows this data set writes.
  FonteMemoria(std::vector<Linha> linhas, Passa passa, std::vector<int> ordem, std::vector<TFieldType> tipos,
               bool jaOrdenadas = false);
  // Over rows kept by the caller: what this source writes is written there.
  FonteMemoria(std::shared_ptr<LinhasMemoria> linhas, Passa passa, std::vector<int> ordem,
               std::vector<TFieldType> tipos);

  int Contagem() override { return static_cast<int>(visiveis_.size()); }
  const Linha* Em(int pos) override;
  std::optional<int> Procurar(const std::vector<CriterioBusca>& criterios) override;
  int Inserida(const Linha& l, int sugerida) override;
  int Atualizada(int pos, const Linha& l) override;
  void Removida(int pos) override;

private:
  bool Antes(const Linha& a, const Linha& b) const;
  int Colocar(int indice, int sugerida);
  const Linha& L(int indice) const { return dados_->linhas[indice]; }
  std::shared_ptr<LinhasMemoria> dados_;
  std::vector<int> visiveis_;   // indexes into dados_->linhas, in order
  Passa passa_;
  std::vector<int> ordem_;
  std::vector<TFieldType> tipos_;
};

// Whether row l meets a search criterion, compared as the field's type.
bool CriterioCasa(const CriterioBusca& c, TFieldType tipo, const Linha& l);
// Orders two values of a type, NULLs last.
int CompararComNulos(TFieldType t, const Valor& a, const Valor& b);
