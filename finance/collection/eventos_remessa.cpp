#include "finance/collection/eventos_remessa.h"

#include "business/sql_meu.h"

namespace {

std::vector<EventoRemessa> EventosDaConsultaRemessa(const ResultadoPg& r) {
  std::vector<EventoRemessa> eventos;
  for (int i = 0; i < r.Linhas(); ++i)
    eventos.push_back({InteiroEm(r, i, 0), TextoEm(r, i, 1).trimmed(), DecimalEm(r, i, 2)});
  return eventos;
}

}  // namespace

void CarregarEventosRemessa(TituloRemessa& t) {
  t.Eventos = EventosDaConsultaRemessa(
      ExecutarMeu(QStringLiteral("select m.codevefin, e.eve, m.valeve from movevefin m"
                                 " left join evefin e on e.cod = m.codevefin"
                                 " where m.tipmov = 5 and m.codmov = $1 order by m.codevefin, m.cod"),
                  {qlonglong(t.CodParRec)}));
  t.Repasses.clear();
  if (t.CodMov == 0) return;
  const ResultadoPg pagar =
      ExecutarMeu(QStringLiteral("select cod from pagar where codmov = $1 order by cod limit 1"), {qlonglong(t.CodMov)});
  if (pagar.Linhas() == 0) return;
  t.Repasses = EventosDaConsultaRemessa(
      ExecutarMeu(QStringLiteral("select m.codevefin, e.eve, m.valeve from parpag p"
                                 " join movevefin m on m.codmov = p.cod"
                                 " left join evefin e on e.cod = m.codevefin"
                                 " where m.tipmov = 6 and p.codpag = $1 and p.numpar = $2"
                                 " order by m.codevefin, m.cod"),
                  {qlonglong(InteiroEm(pagar, 0, 0)), t.NumPar}));
}
