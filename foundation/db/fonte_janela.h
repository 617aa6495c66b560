#pragma once
// A table read a page at a time.  The rows are counted once; a window of
// consecutive rows around the current position is kept, and rows outside it
// are fetched by the keys of the window's edge rows (keyset pagination, in
// the data set's order with the primary key last, NULLs last).  A jump far
// away fetches one page at that offset; a search is one keyed query plus a
// count of the rows before the row found.
#include <deque>
#include <functional>

#include "foundation/db/comando_sql.h"
#include "foundation/db/dataset.h"
#include "foundation/db/fonte.h"

class TConexao;

struct DefinicaoJanela {
  QString tabela;                  // quoted
  std::vector<QString> colunas;    // per field: quoted column
  std::vector<TFieldType> tipos;   // per field
  std::vector<bool> aparar;        // per field: char(n)
  std::vector<int> ordem;          // field indexes: the order, ending with the primary key
  std::vector<bool> ordemNaoNula;  // per entry of ordem: the column is NOT NULL
  ComandoSql onde;                 // filter and range; empty text for none
  std::function<bool(const Linha&)> passa;   // the same condition, on a row in memory
  int pagina = 200;
};

class FonteJanela : public FonteLinhas {
public:
  FonteJanela(TConexao& c, DefinicaoJanela def);

  int Contagem() override { return total_; }
  const Linha* Em(int pos) override;
  std::optional<int> Procurar(const std::vector<CriterioBusca>& criterios) override;
  int Inserida(const Linha& l, int sugerida) override;
  int Atualizada(int pos, const Linha& l) override;
  void Removida(int pos) override;

private:
  enum class Lado { Antes, Depois };
  ComandoSql Base() const;
  QString Selecao() const;
  QString OrdemSql(bool inversa) const;
  QString Comparar(const Linha& l, Lado lado, ComandoSql& cmd) const;
  std::vector<Linha> Buscar(const ComandoSql& cmd);
  int Contar(ComandoSql cmd);
  int ContarAntes(const Linha& l);
  void CarregarDepois();
  void CarregarAntes();
  void CarregarEm(int pos);
  void Recomecar(int pos, const Linha& l);
  bool MesmaOrdem(const Linha& a, const Linha& b) const;

  TConexao& c_;
  DefinicaoJanela def_;
  int total_ = 0;
  int inicio_ = 0;
  std::deque<Linha> janela_;
};
