#include "foundation/geral/previsao_cheques.h"

#include "foundation/datas/diasuteis.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/transacao.h"
#include "foundation/relogio.h"

namespace {
constexpr int kDiasRecentes = 45;

// The expected date before the working-day rule; invalid for an unknown kind.
QDate DataPrevista(const QString& tipo, const QDate& emissao, int parcela) {
  if (tipo == QLatin1String("D")) return emissao.addDays(1);
  if (tipo == QLatin1String("V")) return emissao.addDays(30);
  if (tipo == QLatin1String("C")) return emissao.addDays(30 * parcela);
  return {};
}
}  // namespace

void AtualizarPrevisaoCheques() {
  Consulta q;
  q.SetConnection(Conexao);
  q.SQL << QStringLiteral("select chrec.cod, chrec.ch, chrec.datemi, banco.credeb")
        << QStringLiteral("from chrec left join banco on banco.cod = chrec.codban")
        << QStringLiteral("where chrec.con = 0 and chrec.codban between 900 and 998 and chrec.ch is not null")
        << QStringLiteral("  and chrec.datemi >= :desde and banco.credeb is not null")
        << QStringLiteral("order by chrec.ch, chrec.cod");
  q.SetParam(QStringLiteral("desde"), Relogio::Hoje().addDays(-kDiasRecentes));
  q.Open();
  TransacaoGuarda transacao;
  QString voucher;
  int parcela = 0;
  for (q.First(); !q.Eof(); q.Next()) {
    const QString ch = q.FieldByName(QStringLiteral("ch"))->AsString();
    parcela = (ch.isEmpty() || ch != voucher) ? 1 : parcela + 1;
    voucher = ch;
    const QDate prevista = DataPrevista(q.FieldByName(QStringLiteral("credeb"))->AsString().trimmed(),
                                        q.FieldByName(QStringLiteral("datemi"))->AsDate(), parcela);
    if (!prevista.isValid()) continue;
    const QString util = ProximoDiaUtil(prevista.toString(QStringLiteral("dd/MM/yyyy")));
    Conexao->ExecSQL(QStringLiteral("update chrec set datpre = $1 where cod = $2"),
                     {QDate::fromString(util, QStringLiteral("dd/MM/yyyy")), q.FieldByName(QStringLiteral("cod"))->AsInteger()});
  }
  transacao.Confirmar();
}
