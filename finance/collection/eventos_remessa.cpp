#include "finance/collection/eventos_remessa.h"

#include <QList>
#include <map>

#include "business/codigos_meu.h"
#include "business/sql_meu.h"

namespace {

// instalment -> its events, in the order of the query.
std::map<long long, std::vector<EventoRemessa>> EventosPorParcelaRemessa(const ResultadoPg& r) {
  std::map<long long, std::vector<EventoRemessa>> eventos;
  for (int i = 0; i < r.Linhas(); ++i)
    eventos[InteiroEm(r, i, 0)].push_back({InteiroEm(r, i, 1), TextoEm(r, i, 2).trimmed(), DecimalEm(r, i, 3)});
  return eventos;
}

}  // namespace

void CarregarEventosRemessa(std::vector<TituloRemessa>& titulos) {
  if (titulos.empty()) return;
  QList<long long> parcelas, comContrato, contratos;
  for (const TituloRemessa& t : titulos) {
    parcelas.append(t.CodParRec);
    if (t.CodMov == 0) continue;
    comContrato.append(t.CodParRec);
    contratos.append(t.CodMov);
  }
  auto eventos = EventosPorParcelaRemessa(
      ExecutarMeu(QStringLiteral("select m.codmov, m.codevefin, e.eve, m.valeve from movevefin m"
                                 " left join evefin e on e.cod = m.codevefin"
                                 " where m.tipmov = 5 and m.codmov = any($1::bigint[])"
                                 " order by m.codmov, m.codevefin, m.cod"),
                  {ArrayCodigosMeu(parcelas)}));
  std::map<long long, std::vector<EventoRemessa>> repasses;
  if (!comContrato.isEmpty())
    repasses = EventosPorParcelaRemessa(ExecutarMeu(
        QStringLiteral("select t.codparrec, m.codevefin, e.eve, m.valeve"
                       " from unnest($1::bigint[], $2::bigint[]) as t(codparrec, codmov)"
                       " join parrec r on r.cod = t.codparrec"
                       " join lateral (select cod from pagar where codmov = t.codmov order by cod limit 1) pg on true"
                       " join parpag p on p.codpag = pg.cod and trim(p.numpar) = trim(r.numpar)"
                       " join movevefin m on m.codmov = p.cod and m.tipmov = 6"
                       " left join evefin e on e.cod = m.codevefin"
                       " order by t.codparrec, m.codevefin, m.cod"),
        {ArrayCodigosMeu(comContrato), ArrayCodigosMeu(contratos)}));
  for (TituloRemessa& t : titulos) {
    t.Eventos = std::move(eventos[t.CodParRec]);
    t.Repasses = std::move(repasses[t.CodParRec]);
  }
}
