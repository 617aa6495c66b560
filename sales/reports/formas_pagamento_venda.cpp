#include "sales/reports/formas_pagamento_venda.h"

#include <memory>

#include "foundation/db/dataset.h"
#include "foundation/db/vetor_pg.h"
#include "reports/engine/relatorio_padrao.h"

const QStringList& FormasPagamentoVenda() {
  static const QStringList formas = {
      QStringLiteral("À Vista - Conta"),  QStringLiteral("À Vista - Dinheiro"), QStringLiteral("À Vista - Cheque"),
      QStringLiteral("À Vista - Cartão"), QStringLiteral("À Prazo - Conta"),    QStringLiteral("À Prazo - Dinheiro"),
      QStringLiteral("À Prazo - Cheque"), QStringLiteral("À Prazo - Cartão"),   QStringLiteral("Não pago")};
  return formas;
}

namespace {
// Bucket numbers: 0-3 cash (account, money, cheque, card), 4-7 the same on
// credit, 8 unpaid.  A sale's receivable is its first one; a cheque's kind
// comes from its bank code (an account's cheque stands for money when the
// account is the cash box); a payment before the sale's day counts nowhere.
const char* const kSqlFormasPagamento =
    "with v as (select u.cod, u.ordem, p.dat, p.valliq\n"
    "  from unnest(:vendas::integer[]) with ordinality u(cod, ordem) join pedsai p on p.cod = u.cod),\n"
    "rec as (select distinct on (r.codped) r.cod, r.codped from receber r\n"
    "  where r.codped in (select cod from v) order by r.codped, r.cod),\n"
    "par as (select pr.*, v.dat vdat, v.ordem from parrec pr join rec on rec.cod = pr.codrec\n"
    "  join v on v.cod = rec.codped),\n"
    "cheques as (select distinct on (ch.cod) ch.codban, ch.vlr, ch.datpre, par.vdat\n"
    "  from par join chxrec x on x.codparrec = par.cod join chrec ch on ch.cod = x.codchrec\n"
    "  where coalesce(par.pag, 0) <> 0 and par.codforpag = 1 order by ch.cod, par.ordem, par.cod),\n"
    "valores as (\n"
    "  select 8 forma, v.valliq valor from v where not exists (select 1 from rec where rec.codped = v.cod)\n"
    "  union all select 8, par.vlrpag from par where coalesce(par.pag, 0) = 0\n"
    "  union all select case when ch.datpre = ch.vdat then 0 else 4 end +\n"
    "      case when ch.codban < 901 then 2 when ch.codban <= 1000 then 3\n"
    "           when cc.uticai = 1 then 1 else 0 end, ch.vlr\n"
    "    from cheques ch left join cc on ch.codban > 1000 and cc.cod = ch.codban - 1000\n"
    "  union all select case when par.datpag = par.vdat then 0 else 4 end +\n"
    "      case when par.codforpag = 2 or cc.uticai = 1 then 1 else 0 end, par.vlrpag\n"
    "    from par left join lancc l on par.codforpag = 3 and l.cod = par.codlancc\n"
    "    left join cc on cc.cod = l.codcc\n"
    "    where coalesce(par.pag, 0) <> 0 and par.codforpag in (2, 3) and par.datpag >= par.vdat)\n"
    "select forma, sum(coalesce(valor, 0)) valor from valores group by forma";
}  // namespace

std::vector<Decimal> SomarFormasPagamento(const QList<int>& vendas) {
  std::vector<Decimal> totais(FormasPagamentoVenda().size());
  if (vendas.isEmpty()) return totais;
  QStringList codigos;
  for (int v : vendas) codigos << QString::number(v);
  auto q = std::unique_ptr<Consulta>(CriarConsultaRelatorio(nullptr, QStringLiteral("qForPag")));
  AbrirConsultaRelatorio(q.get(), QString::fromUtf8(kSqlFormasPagamento),
                         {{QStringLiteral("vendas"), VetorInteirosDigitados(codigos.join(u','))}});
  for (q->First(); !q->Eof(); q->Next()) {
    const int forma = q->FieldByName(QStringLiteral("forma"))->AsInteger();
    if (forma >= 0 && forma < static_cast<int>(totais.size()))
      totais[forma] = q->FieldByName(QStringLiteral("valor"))->AsCurrency();
  }
  return totais;
}
