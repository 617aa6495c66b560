// The receipts of a real-estate company on presumed profit (F500 and F525
// on the cash basis, F550 on the accrual basis) and the deduction of the
// rescission refunds paid in the period (F700).
#include "fiscal/sped/contribuicoes/blocos_efd_piscof.h"
#include "fiscal/sped/contribuicoes/estado_efd_piscof.h"
#include "fiscal/sped/contribuicoes/parametros_efd_piscof.h"
#include "fiscal/sped/contribuicoes/selecao_efd_piscof.h"
#include "fiscal/sped/formato_sped.h"
#include "foundation/db/dataset.h"

namespace {
constexpr int kContratoVenda = 101;
constexpr int kRefundoDistrato = 107;

// Instalments paid in the period of sale and rental contracts and of
// origin 108, those of one contract together.
void ConsultaReceitasF(Consulta& q, const ParametrosEfdPisCof& p, bool soComJuros) {
  q.SQL << QStringLiteral(
      "select receber.codmov as codmov, receber.tipcodmov as tipcodmov, parrec.vlrpag as vlrpag, "
      "parrec.vlrdif as vlrdif, parrec.numblo as numblo, parrec.numpar as numpar from parrec "
      "left join receber on receber.cod = parrec.codrec left join contrato on contrato.cod = receber.codmov "
      "left join imovel on imovel.cod = contrato.codimo left join loteamen on loteamen.cod = imovel.codlot ");
  if (p.codFor != 0) q.SQL << QStringLiteral("join forimo on forimo.codimo = imovel.cod and forimo.codfor = any(:donos::int[]) ");
  q.SQL << QStringLiteral("where receber.tipcodmov in (101, 102, 108) and parrec.datpag >= :ini and parrec.datpag <= :fim ");
  if (!p.categorias.isEmpty()) q.SQL << QStringLiteral("and receber.codcat = any(:cats::int[]) ");
  if (soComJuros) q.SQL << QStringLiteral("and parrec.vlrdif > 0 ");
  q.SQL << QStringLiteral("order by imovel.codlot, receber.codmov, parrec.datpag, parrec.cod");
  q.SetParam(QStringLiteral("ini"), p.inicio);
  q.SetParam(QStringLiteral("fim"), p.fim);
  if (p.codFor != 0) q.SetParam(QStringLiteral("donos"), ArranjoInteirosEfd({p.codFor}));
  if (!p.categorias.isEmpty()) q.SetParam(QStringLiteral("cats"), ArranjoInteirosEfd(p.categorias));
  q.Open();
}

// A sale's receipt is its interest, already in the unit sales when the
// interest is added there; rentals count what was paid.
Decimal ReceitaF(const Consulta& q, const ParametrosEfdPisCof& p) {
  const Decimal pago = q.FieldByName(QStringLiteral("vlrpag"))->AsCurrency();
  const Decimal diferenca = q.FieldByName(QStringLiteral("vlrdif"))->AsCurrency();
  if (q.FieldByName(QStringLiteral("tipcodmov"))->AsInteger() != kContratoVenda) return pago + diferenca;
  return p.somJurFin ? Decimal() : diferenca;
}

Decimal SomaReceitasF(Consulta& q, const ParametrosEfdPisCof& p) {
  Decimal r;
  for (q.First(); !q.Eof(); q.Next()) r += ReceitaF(q, p).Arredondar(2);
  return r;
}

QStringList CamposReceitaF(const Decimal& r) {
  const QString v = NumeroSped(r), vazio;
  return {v, QStringLiteral("08"), vazio, v, vazio, vazio, QStringLiteral("08"), vazio, v,
          vazio, vazio, vazio, vazio, vazio, vazio};
}

void CaixaF(EstadoEfdPisCof& e, const ParametrosEfdPisCof& p, const Decimal& porDono) {
  Consulta q;
  ConsultaReceitasF(q, p, true);
  Decimal r = SomaReceitasF(q, p);
  if (!(r > Decimal())) return;
  r = r * porDono;
  e.VlrRecLucPre = r;
  e.arquivo.Linha(QStringLiteral("F500"), CamposReceitaF(r));
  // One F525 per contract, from its last instalment, without the share.
  Decimal s;
  for (q.First(); !q.Eof();) {
    const int contrato = q.FieldByName(QStringLiteral("codmov"))->AsInteger();
    s += ReceitaF(q, p);
    const QString numBlo = q.FieldByName(QStringLiteral("numblo"))->AsString().trimmed();
    const QString documento = numBlo.isEmpty() ? QString::number(contrato) +
                                                     q.FieldByName(QStringLiteral("numpar"))->AsString().trimmed()
                                               : numBlo;
    q.Next();
    if (!q.Eof() && q.FieldByName(QStringLiteral("codmov"))->AsInteger() == contrato) continue;
    if (s > Decimal())
      e.arquivo.Linha(QStringLiteral("F525"), {NumeroSped(s), QStringLiteral("03"), QString(), documento, QString(),
                                               NumeroSped(s), QStringLiteral("08"), QStringLiteral("08"), QString(),
                                               QString()});
    s = Decimal();
  }
}

void CompetenciaF(EstadoEfdPisCof& e, const ParametrosEfdPisCof& p) {
  Consulta q;
  ConsultaReceitasF(q, p, false);
  const Decimal r = SomaReceitasF(q, p);
  if (r == Decimal()) return;
  e.VlrRecLucPre = r;
  e.arquivo.Linha(QStringLiteral("F550"), CamposReceitaF(r));
}

// Only rescission refunds are deducted, each once whatever the number of
// owners of its unit.
Decimal RefundosF(const ParametrosEfdPisCof& p) {
  Consulta q;
  q.SQL << QStringLiteral("select coalesce(sum(parpag.vlrpag), 0) as vlrpag from parpag "
                          "join pagar on pagar.cod = parpag.codpag join distrato on distrato.cod = pagar.codmov ");
  if (p.codFor != 0)
    q.SQL << QStringLiteral("where exists (select 1 from contrato join forimo on forimo.codimo = contrato.codimo "
                            "where contrato.coddis = distrato.cod and forimo.codfor = any(:donos::int[])) and ");
  else
    q.SQL << QStringLiteral("where ");
  q.SQL << QStringLiteral("pagar.tipcodmov = :origem and parpag.datpag >= :ini and parpag.datpag <= :fim ");
  if (!p.categorias.isEmpty()) q.SQL << QStringLiteral("and pagar.codcat = any(:cats::int[]) ");
  q.SetParam(QStringLiteral("origem"), kRefundoDistrato);
  q.SetParam(QStringLiteral("ini"), p.inicio);
  q.SetParam(QStringLiteral("fim"), p.fim);
  if (p.codFor != 0) q.SetParam(QStringLiteral("donos"), ArranjoInteirosEfd({p.codFor}));
  if (!p.categorias.isEmpty()) q.SetParam(QStringLiteral("cats"), ArranjoInteirosEfd(p.categorias));
  q.Open();
  return q.FieldByName(QStringLiteral("vlrpag"))->AsCurrency().Arredondar(2);
}

void DeducoesF(EstadoEfdPisCof& e, const ParametrosEfdPisCof& p) {
  const Decimal d = RefundosF(p);
  e.VlrOutDedPis = QStringLiteral("0");
  e.VlrOutDedCof = QStringLiteral("0");
  if (d == Decimal()) return;
  e.VlrOutDedPis = NumeroSped(d * e.AliPis.Arredondar(2) / Decimal(100));
  e.VlrOutDedCof = NumeroSped(d * e.AliCof.Arredondar(2) / Decimal(100));
  e.arquivo.Linha(QStringLiteral("F700"), {QStringLiteral("99"), p.indIncTri.left(1), e.VlrOutDedPis, e.VlrOutDedCof,
                                           NumeroSped(d), e.DecCgc, QString()});
}
}  // namespace

void ReceitasBlocoFPisCof(EstadoEfdPisCof& e, const ParametrosEfdPisCof& p, const Decimal& porDono) {
  e.VlrRecLucPre = Decimal();
  if (p.regEmp == 1 && p.lucPre == 1) CaixaF(e, p, porDono);
  if (p.regEmp == 1 && p.lucPre == 2 && p.receitaCompetencia) CompetenciaF(e, p);
  DeducoesF(e, p);
}
