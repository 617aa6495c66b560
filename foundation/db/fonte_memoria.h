#pragma once
// Rows held in memory: the whole result of a query (or of a small table).
// Filter, range and order are applied here to the fetched rows.
#include <functional>
#include <memory>

#include "foundation/db/dataset.h"
#include "foundation/db/fonte.h"

class FonteMemoria : public FonteLinhas {
public:
  using Passa = std::function<bool(const Linha&)>;
  // ordem: field indexes and their types; empty keeps the fetched order.
  // jaOrdenadas: the server already sorted the rows (its collation wins);
  // the order then only places rows this data set writes.
  FonteMemoria(std::vector<Linha> linhas, Passa passa, std::vector<int> ordem, std::vector<TFieldType> tipos,
               bool jaOrdenadas = false);

  int Contagem() override { return static_cast<int>(visiveis_.size()); }
  const Linha* Em(int pos) override;
  std::optional<int> Procurar(const std::vector<CriterioBusca>& criterios) override;
  int Inserida(const Linha& l, int sugerida) override;
  int Atualizada(int pos, const Linha& l) override;
  void Removida(int pos) override;

private:
  bool Antes(const Linha& a, const Linha& b) const;
  int Colocar(int indice, int sugerida);
  std::vector<Linha> linhas_;
  std::vector<int> visiveis_;   // indexes into linhas_, in order
  Passa passa_;
  std::vector<int> ordem_;
  std::vector<TFieldType> tipos_;
};

// Whether row l meets a search criterion, compared as the field's type.
bool CriterioCasa(const CriterioBusca& c, TFieldType tipo, const Linha& l);
// Orders two values of a type, NULLs last.
int CompararComNulos(TFieldType t, const Valor& a, const Valor& b);
