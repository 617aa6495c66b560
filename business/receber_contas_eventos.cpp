// The financial events of a receipt: the split of a rental instalment's
// events when it is received in part (the charges are paid before the rent;
// what is not paid moves to the remainder), and the interest and fine
// events that keep an existing event breakdown complete.
#include <QTableWidget>

#include "business/configuracao.h"
#include "business/juros.h"
#include "business/receber_contas_partes.h"
#include "business/sql_meu.h"
#include "foundation/texto/numeros.h"

namespace {

const QString kParcialEventos = QStringLiteral("Parcial");

void InserirEventoParcela(long long codMov, int tipo, Decimal valor, const QString& motivo) {
  ExecutarMeu(QStringLiteral("insert into movevefin (codmov, codevefin, tipmov, valeve, moteve) values ($1, $2, 5, $3, $4)"),
              {codMov, tipo, QVariant::fromValue(valor), motivo});
}

void LerEventosAluguel(const LinhaRecebimento& l, EventosAluguel& ev, Decimal& total) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select codevefin, valeve from movevefin where codmov = $1 and tipmov = 5 order by cod"), {l.cod});
  for (int i = 0; i < r.Linhas(); ++i) {
    const int tipo = InteiroEm(r, i, 0);
    const Decimal valor = DecimalEm(r, i, 1);
    total += valor;
    if (tipo == 10) ev.aluguel += valor;
    auto it = std::find_if(ev.tipos.begin(), ev.tipos.end(), [tipo](const auto& t) { return t.first == tipo; });
    if (it == ev.tipos.end())
      ev.tipos.append({tipo, valor});
    else
      it->second += valor;
  }
  ev.tem = r.Linhas() > 0;
}

void AjustarRestanteEventos(long long restante, Decimal soma, bool substituir) {
  ExecutarMeu(substituir ? QStringLiteral("update parrec set vlrpag = $2 where cod = $1")
                         : QStringLiteral("update parrec set vlrpag = coalesce(vlrpag, 0) + $2 where cod = $1"),
              {restante, QVariant::fromValue(soma)});
}

}  // namespace

EventosAluguel DividirEventosAluguel(const LinhaRecebimento& l) {
  EventosAluguel ev;
  Decimal total;
  LerEventosAluguel(l, ev, total);
  if (!ev.tem) return ev;
  ev.recebido = l.recebido;
  ev.cobrancas = ArredondarValor(total + l.acrescimo - ev.aluguel);
  const QString motivoParcial = QStringLiteral("coalesce(trim(moteve), '') || ' - ' || '%1'").arg(kParcialEventos);
  if (ev.recebido == ev.aluguel) {
    ExecutarMeu(QStringLiteral("delete from movevefin where codmov = $1 and tipmov = 5 and codevefin <> 10"), {l.cod});
  } else if (ev.recebido >= ev.cobrancas) {
    ev.parcial = ev.recebido - ev.cobrancas;
    ExecutarMeu(QStringLiteral("update movevefin set valeve = $2, moteve = %1 "
                               "where codmov = $1 and tipmov = 5 and codevefin = 10").arg(motivoParcial),
                {l.cod, QVariant::fromValue(ev.parcial)});
  } else {
    ev.proporcao = ev.recebido * Decimal(100) / ev.cobrancas;
    ExecutarMeu(QStringLiteral("update movevefin set valeve = 0 where codmov = $1 and tipmov = 5 and codevefin = 10"),
                {l.cod});
    ExecutarMeu(QStringLiteral("update movevefin set valeve = round(valeve * $2::numeric / 100, 4), moteve = %1 "
                               "where codmov = $1 and tipmov = 5 and codevefin <> 10").arg(motivoParcial),
                {l.cod, QVariant::fromValue(ev.proporcao)});
  }
  return ev;
}

void CompletarEventosRestante(const EventosAluguel& ev, long long restante) {
  if (ev.recebido == ev.aluguel) {
    for (const auto& [tipo, soma] : ev.tipos)
      if (tipo != 10) {
        InserirEventoParcela(restante, tipo, soma, QStringLiteral("Evento Automático"));
        AjustarRestanteEventos(restante, soma, false);
      }
  } else if (ev.recebido >= ev.cobrancas) {
    InserirEventoParcela(restante, 10, ev.aluguel - ev.parcial, kParcialEventos);
    AjustarRestanteEventos(restante, ev.aluguel - ev.parcial, true);
  } else {
    for (const auto& [tipo, soma] : ev.tipos) {
      const Decimal valor = tipo == 10 ? soma : soma - soma * ev.proporcao / Decimal(100);
      InserirEventoParcela(restante, tipo, valor, kParcialEventos);
      AjustarRestanteEventos(restante, valor, false);
    }
  }
}

// The fine is the instalment's own fine event (never more than the
// surcharge) or the configured rate on its value; the rest of the surcharge
// is interest.  Only an instalment that already carries events (the
// received one, or its remainder after a partial receipt) gets them.
void LancarEventosAtraso(const LinhaRecebimento& l, long long restante) {
  const ResultadoPg multa = ExecutarMeu(
      QStringLiteral("select valeve from movevefin where codmov = $1 and codevefin = 16 and tipmov = 5 order by cod limit 1"),
      {l.cod});
  Decimal F;
  if (multa.Linhas() > 0) {
    F = std::min(DecimalEm(multa, 0, 0), l.acrescimo);
  } else {
    F = l.valor * TaxaMultaConfigurada() / Decimal(100);
    if (l.acrescimo < F) F = Decimal();
  }
  const Decimal I = l.acrescimo - F;
  const ResultadoPg eventos = ExecutarMeu(
      QStringLiteral("select 1 from movevefin where codmov in ($1, $2) and tipmov = 5 limit 1"), {l.cod, restante});
  if (eventos.Linhas() == 0) return;
  if (I > Decimal()) InserirEventoParcela(l.cod, 15, I, QString());
  if (F > Decimal()) InserirEventoParcela(l.cod, 16, F, QString());
}
