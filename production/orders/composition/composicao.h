#pragma once
// The arithmetic of a product's composition, without widgets or database:
// per-unit quantities from a recipe, the costs of inputs, lines and
// operations, the operation times (typed, stored, shown) and their time
// study, and the cost grid of a reference's variants.
//
// Operation times are decimal hours with four decimals; a duration is shown
// as hours (at least two digits, grouped), minutes and seconds.
#include <QString>
#include <QStringList>
#include <QTime>
#include <map>
#include <utility>
#include <vector>

#include "foundation/decimal.h"

namespace composicao {

// The divisor of a recipe: the product's reference quantity, 1 when it is
// 0 or less (a recipe written for no quantity is written for one unit).
Decimal DivisorReferencia(const Decimal& quaRef);

// The quantity of an input per unit of product: recipe ÷ reference
// quantity, kept with at most 6 significant digits and 6 decimals.
double QuantidadePorUnidade(double receita, const Decimal& quaRef);
// The same value as the plain text ("0.333333") bound into `Qua`.
QString TextoQuantidade(double quantidade);

// Unit cost of an input: its calculated cost when it has a composition of
// its own, else its stored cost.
Decimal CustoUnitarioInsumo(bool temComposicao, const Decimal& valCus, const Decimal& valCusCal);
// Cost of a line: quantity × unit cost, four decimals.
Decimal CustoLinha(double quantidade, const Decimal& custoUnitario);
// Cost of an operation: time ÷ efficiency × value per hour + value per
// unit, an efficiency of 0 counting as 1.
Decimal CustoOperacao(const Decimal& tem, const Decimal& efi, const Decimal& valHor, const Decimal& valUni);

// One shown line of the size or colour tab: its quantity and total cost.
struct LinhaCusto {
  double quantidade = 0;
  Decimal custoTotal;
};
// The tab's average cost: sum of costs ÷ sum of quantities; the plain sum
// of costs when the quantities add up to 0.
Decimal CustoMedio(const std::vector<LinhaCusto>& linhas);

// Hours, minutes and seconds of a whole number of seconds ("01:01:01").
QString SegundosToTime(int segundos);
// The duration shown for a stored time in hours (0.15 is "00:09:00").
QString DuracaoDeHoras(const Decimal& horas);
// A time of day as decimal hours with four decimals.
Decimal HorasDeTempo(const QTime& tempo);
// A typed operation time: "h:m:s" (missing or invalid parts count 0) or a
// number in the session's format.
Decimal LerTempoDigitado(const QString& texto);
// The time shown on "Alterar": hours with four decimals in the session's
// format, or hh:mm:ss with the installation's option.
QString TextoTempoAlteracao(const Decimal& horas, bool horaMinutoSegundo);

// The time stored for a typed one: per batch as typed, else ÷ the
// reference quantity.  The time typed for the operation register's
// tolerance is enlarged by it at insertion only (see AplicarTolerancia).
Decimal TempoArmazenado(const Decimal& digitado, const Decimal& quaRef, bool porLote);
// The time typed back from a stored one (per batch: as stored).
Decimal TempoDigitavel(const Decimal& armazenado, const Decimal& quaRef, bool porLote);
// The time with the tolerance percentage added.
Decimal AplicarTolerancia(const Decimal& tempo, const Decimal& perTol);

// An element's average: the mean of its measurements as a time of day;
// invalid when it has none.
QTime MediaDeTempoDoDetalhe(const std::vector<QTime>& medicoes);
// The study's time of the operation: over the elements with measurements,
// the sum of each measurement in hours ÷ their number, four decimals.
Decimal TempoDoEstudo(const std::vector<std::vector<QTime>>& elementos);

// One row of the dimensions behind a line's quantity.
struct Dimensao {
  Decimal qua, lar, alt;
  QString des;
};
// The quantity of the dimensions: the sum of height × width × quantity,
// each row's result with four decimals.
Decimal QuantidadeDasDimensoes(const std::vector<Dimensao>& linhas);

// One variant of a reference as the cost grid reads it.
struct VarianteCusto {
  QString tamanho, cor;  // size and colour name
  Decimal valCus;
};
// The cost grid: one column per size, one row per colour, in the order met.
struct GradeCusto {
  QStringList tamanhos, cores;
  std::map<std::pair<int, int>, Decimal> celulas;  // (colour row, size column) → cost
};
GradeCusto MontarGradeCusto(const std::vector<VarianteCusto>& variantes);

}  // namespace composicao
