#pragma once
// The arithmetic of the bulk value update and of the weight-indexed prices:
// money with four decimals, each product rounded to four decimals with ties
// to the even digit.  Pure: no database, no widgets.
#include <QString>

#include "foundation/decimal.h"

// The pricing rules of the bulk update, by their buttons.
enum class RegraReajuste {
  Custo,            // none chosen, or "Aplicar Reajuste sobre o Valor de Custo"
  MargemMaisCusto,  // "Aplicar Margem de Lucro + Reajuste sobre o Custo"
  VendaAtual,       // "Aplicar Reajuste sobre Valor de Venda Atual"
  OutraTabela,      // "Usar como base Outra Tabela de preço"
  ValorFixo         // "Definir Valor Fixo"
};

struct ProdutoReajuste {
  Decimal ValCus;
  Decimal MarLuc;
  Decimal vendaAtual;     // the item's ValVen in the chosen table (0 when absent), else Mercador.ValVen
  Decimal vendaProduto;   // Mercador.ValVen
  bool temTabelaBase = false;
  bool naTabelaBase = false;
  Decimal vendaBase;      // ValVen in the base table
};

// The new value of a product under the rule, with percentual the
// "% Reajuste:" (F = 1 + percentual / 100, rounded to four decimals) and
// fixo the "Valor Fixo:".  A product missing from the base table gets 0.
Decimal NovoValorReajuste(RegraReajuste regra, const Decimal& percentual, const Decimal& fixo,
                          const ProdutoReajuste& p);

// The weight written in a supplier description: the text before the first
// "GR" of the upper-cased description, or before the first "FT" when that
// occurs (which then wins); the first thousands separator in it is the
// decimal separator; 0 when that text is empty or not a number.
Decimal PesoDescricaoFornecedor(const QString& descricao, const QString& separadorMilhar,
                                const QString& separadorDecimal);

// a x b at four decimals, a tie going to the even digit.
Decimal MultiplicarReajuste(const Decimal& a, const Decimal& b);

// The value as the price columns get it: a point and two decimals ("150.00").
QString ValorGravadoReajuste(const Decimal& v);
