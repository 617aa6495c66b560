#pragma once
// The arithmetic of the tax configuration dialog: an item's base and tax
// value from the percentage of the base (forward) or from a typed base
// (reverse).  Every product and quotient keeps four decimals, a tie going
// to the even last digit; the dialog shows the results with two.
#include <optional>

#include "foundation/decimal.h"

enum class TipoImpostoCalculo { Outro, Icms, IcmsSubstituicao };

struct EntradaCalculoImposto {
  Decimal ValorProduto;                 // V
  std::optional<Decimal> ValorIpi;      // I, only when the field holds a value
  Decimal PorcentagemBase = Decimal(100);   // P
  Decimal Aliquota;                     // A
  Decimal Diferimento;                  // D
  Decimal Mva;                          // M
  Decimal AliquotaDestino;              // Ad
  int IpiSomaBase = 0;                  // S: the billing type's IpiSomBasCal
  TipoImpostoCalculo Tipo = TipoImpostoCalculo::Outro;
};

struct ResultadoCalculoImposto {
  Decimal Base;                 // "Vlr Base Cálculo:"
  Decimal PorcentagemBase;      // "% Base Cálculo:"
  Decimal AliquotaEfetiva;      // A x (1 - D / 100)
  Decimal ValorImposto;         // "Vlr Imposto:"
  Decimal BaseSubstituicao;     // Bs, when a substitution applies
  Decimal ValorBrutoSubstituicao;   // G
};

// From the percentage of the base.
ResultadoCalculoImposto CalcularImpostoPelaPorcentagem(const EntradaCalculoImposto& e);
// From the base typed by the person (the percentage is worked back).
ResultadoCalculoImposto CalcularImpostoPelaBase(const EntradaCalculoImposto& e, const Decimal& base);

// Four-decimal arithmetic with ties to the even digit; a division by zero
// gives zero (an empty product value leaves the percentage at 0).
Decimal MultiplicarPar(const Decimal& a, const Decimal& b);
Decimal DividirPar(const Decimal& a, const Decimal& b);
