#pragma once
// The cost sheet's grid (`sg` of the cost form): a header row, one row per
// expense of the cost composition and, last, the row "Preço de Venda".
// Columns: 0 name, 1 standard percentage, 2 value at the standard
// percentages, 3 defined percentage, 4 value at the defined percentages,
// 5 the composition row's code.  The last row is the price row whatever it
// holds (an order's percentage of a deleted expense is appended after
// "Preço de Venda" and then takes its place).  Values are money with four
// decimals; each shown value keeps two decimals.
#include <QString>
#include <vector>

#include "foundation/decimal.h"

class QTableWidget;

struct DespesaPlanilha {
  int cod = 0;
  QString nome;
  Decimal por;
};

namespace ColunaPlanilha {
constexpr int Nome = 0, Padrao = 1, ValorPadrao = 2, Definida = 3, Valor = 4, Codigo = 5;
}

class PlanilhaCusto {
public:
  explicit PlanilhaCusto(QTableWidget* sg);

  // The composition's rows; the order's percentages (cod, por) replace the
  // defined ones, an unknown code is appended as "não encontrada".
  void Carregar(const std::vector<DespesaPlanilha>& despesas, const std::vector<DespesaPlanilha>& pedido);
  // Price from cost: false when nothing was computed (cost not above zero,
  // standard percentages summing to zero or to 100 and more).
  bool PrecoPeloCusto(const Decimal& custo);
  // Profit from the price in the last row: false when the price is zero.
  bool LucroPeloPreco(const Decimal& custo);

  int UltimaLinha() const;
  int LinhaLucro() const { return UltimaLinha() - 1; }
  Decimal Numero(int linha, int coluna) const;
  QString Texto(int linha, int coluna) const;
  void Escrever(int linha, int coluna, const Decimal& valor, int largura);
  void DefinirTexto(int linha, int coluna, const QString& texto);
  // The editable cells: the defined percentages and the price.
  bool Editavel(int linha, int coluna) const;

private:
  void Linha(const QString& nome, const QString& padrao, const QString& definida, int cod);
  bool Distribuir(const Decimal& custo, int colunaPor, int colunaValor, bool semSomaPoeCusto);

  QTableWidget* sg_;
};

// "%<largura>n" of a money value (two decimals, thousands grouped).
QString FormatoPlanilha(const Decimal& valor, int largura);
// A number as the sheet shows or a caller types it; zero for other text.
Decimal LerNumeroPlanilha(const QString& texto);
