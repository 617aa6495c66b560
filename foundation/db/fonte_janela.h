#pragma once
// A table read a page at a time.  A window of consecutive rows around the
// current position is kept; rows next to it are fetched by the keys of the
// window's edge rows (keyset pagination, in the data set's order with the
// primary key last, NULLs last) and a jump far away fetches one page at that
// offset.  Nothing is counted on the way to the first page: opening reads
// the first page; the count is taken when it is asked for (Contagem) or when
// a short page reaches the end.  A search is one keyed query: when the row
// found is not in the window, the window restarts at that row and the page
// after it, with provisional positions (the row found is position 0) until
// FixarPosicoes counts the rows before it; a small table is counted at once
// instead.
#include <deque>
#include <functional>
#include <optional>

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

  int Contagem() override;
  const Linha* Em(int pos) override;
  std::optional<int> Procurar(const std::vector<CriterioBusca>& criterios) override;
  int Inserida(const Linha& l, int sugerida) override;
  int Atualizada(int pos, const Linha& l) override;
  void Removida(int pos) override;

  int Conhecidas() override;
  bool ContagemConhecida() const override { return total_.has_value() && !provisoria_; }
  void MaisLinhas() override;
  bool ContarLogo() const override { return true; }
  bool Provisoria() const override { return provisoria_; }
  int FixarPosicoes() override;

private:
  enum class Lado { Antes, Depois };
  ComandoSql Base() const;
  QString Selecao() const;
  QString OrdemSql(bool inversa) const;
  QString Comparar(const Linha& l, Lado lado, ComandoSql& cmd) const;
  std::vector<Linha> Buscar(const ComandoSql& cmd);
  bool SoPrimeiraNulavel() const;
  QString Tupla(const Linha& l, size_t k, const QString& op, ComandoSql& cmd) const;
  std::vector<Linha> BuscarOnde(const QString& condicao, ComandoSql cmd, bool inversa, int quantas);
  std::vector<Linha> Vizinhas(const Linha& l, Lado lado, int quantas);
  int Contar(ComandoSql cmd);
  int ContarAntes(const Linha& l);
  void CarregarDepois();
  bool CarregarAntes();
  void CarregarEm(int pos);
  void Caminhar(int pos);
  void Aparar(int pos);
  void Recomecar(int pos, const Linha& l);
  std::optional<int> NaJanela(const Linha& l) const;
  bool MesmaOrdem(const Linha& a, const Linha& b) const;
  int Fim() const { return inicio_ + static_cast<int>(janela_.size()); }

  TConexao& c_;
  DefinicaoJanela def_;
  std::optional<int> total_;       // the rows, in the frame's positions, once known
  bool provisoria_ = false;        // positions counted from a row found
  std::optional<int> deslocamento_;  // provisional: what positions add, once the first row was met
  int inicio_ = 0;
  std::deque<Linha> janela_;
};
