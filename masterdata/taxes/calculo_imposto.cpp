#include "masterdata/taxes/calculo_imposto.h"

#include <stdexcept>

namespace {
using Int128CalcImp = __int128;

// q = n / d rounded to the nearest integer, a tie to the even one.
std::int64_t DividirArredondandoParCalcImp(Int128CalcImp n, Int128CalcImp d) {
  if (d < 0) n = -n, d = -d;
  Int128CalcImp q = n / d;
  Int128CalcImp r = n % d;
  if (r < 0) r = -r;
  const Int128CalcImp dobro = r * 2;
  if (dobro > d || (dobro == d && (q % 2) != 0)) q += n < 0 ? -1 : 1;
  if (q > INT64_MAX || q < INT64_MIN) throw std::overflow_error("Valor fora da faixa do tipo monetário");
  return static_cast<std::int64_t>(q);
}

const Decimal CemCalcImp(100);

bool IpiNaBaseCalcImp(const EntradaCalculoImposto& e) {
  if (!e.ValorIpi) return false;
  return e.Tipo == TipoImpostoCalculo::IcmsSubstituicao ||
         (e.Tipo == TipoImpostoCalculo::Icms && e.IpiSomaBase == 1);
}

Decimal ValorComIpiCalcImp(const EntradaCalculoImposto& e) {
  return IpiNaBaseCalcImp(e) ? e.ValorProduto + *e.ValorIpi : e.ValorProduto;
}

// The rate after deferral and the tax of the base; then, for a
// substitution (MVA and destination rate given), the value it leaves.
void ValoresDaBaseCalcImp(const EntradaCalculoImposto& e, ResultadoCalculoImposto& r) {
  r.AliquotaEfetiva = MultiplicarPar(e.Aliquota, Decimal(1) - DividirPar(e.Diferimento, CemCalcImp));
  r.ValorImposto = DividirPar(MultiplicarPar(r.Base, r.AliquotaEfetiva), CemCalcImp);
  if (e.AliquotaDestino == Decimal() || e.Mva == Decimal()) return;
  r.BaseSubstituicao = MultiplicarPar(r.Base, Decimal(1) + DividirPar(e.Mva, CemCalcImp));
  r.ValorBrutoSubstituicao = DividirPar(MultiplicarPar(r.BaseSubstituicao, e.AliquotaDestino), CemCalcImp);
  const Decimal proprio = e.IpiSomaBase == 1
                              ? r.ValorImposto
                              : DividirPar(MultiplicarPar(e.ValorProduto, e.Aliquota), CemCalcImp);
  r.ValorImposto = r.ValorBrutoSubstituicao - proprio;
}
}  // namespace

Decimal MultiplicarPar(const Decimal& a, const Decimal& b) {
  return Decimal::DeBruto(DividirArredondandoParCalcImp(Int128CalcImp(a.Bruto()) * b.Bruto(), Decimal::Escala));
}

Decimal DividirPar(const Decimal& a, const Decimal& b) {
  if (b == Decimal()) return Decimal();
  return Decimal::DeBruto(DividirArredondandoParCalcImp(Int128CalcImp(a.Bruto()) * Decimal::Escala, b.Bruto()));
}

ResultadoCalculoImposto CalcularImpostoPelaPorcentagem(const EntradaCalculoImposto& e) {
  ResultadoCalculoImposto r;
  r.PorcentagemBase = e.PorcentagemBase;
  r.Base = MultiplicarPar(DividirPar(e.PorcentagemBase, CemCalcImp), ValorComIpiCalcImp(e));
  ValoresDaBaseCalcImp(e, r);
  return r;
}

ResultadoCalculoImposto CalcularImpostoPelaBase(const EntradaCalculoImposto& e, const Decimal& base) {
  ResultadoCalculoImposto r;
  r.Base = base;
  r.PorcentagemBase = DividirPar(MultiplicarPar(base, CemCalcImp), ValorComIpiCalcImp(e));
  ValoresDaBaseCalcImp(e, r);
  if (e.AliquotaDestino != Decimal() && e.Mva != Decimal())
    r.PorcentagemBase = DividirPar(MultiplicarPar(base, CemCalcImp), e.ValorProduto);
  return r;
}
