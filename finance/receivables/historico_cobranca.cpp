#include "finance/receivables/historico_cobranca.h"

#include <QDateTime>
#include <QVariant>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/transacao.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"

namespace {

int CasoHistoricoCobranca(std::optional<int> atual) {
  if (atual &&
      InteiroEm(ExecutarMeu(QStringLiteral("select count(*) from cob where cod = $1"), {*atual}), 0, 0) > 0)
    return *atual;
  return InteiroEm(ExecutarMeu(QStringLiteral("insert into cob default values returning cod")), 0, 0);
}

}  // namespace

bool ApontarHistoricoCobranca(Consulta& q, const QString& base, bool completo, int codRec,
                              std::optional<int> caso) {
  if (completo) {
    const QString texto = base + QStringLiteral(" where CodCob in (select distinct CodCobHis from parrec "
                                                "where codrec = %1 and CodCobHis is not null)")
                                     .arg(codRec);
    if (q.SQL.join(u' ') == texto) return false;
    q.Close();
    q.SQL = QStringList{texto};
  } else {
    q.Close();
    q.SQL = QStringList{base + QStringLiteral(" where CodCob = :caso")};
    q.SetParam(QStringLiteral("caso"), caso ? QVariant(*caso) : QVariant());
  }
  q.Open();
  return true;
}

int EscreverHistoricoCobranca(std::optional<int> casoAtual, const QString& texto, const std::vector<int>& parcelas) {
  TransacaoGuarda t;
  const int caso = CasoHistoricoCobranca(casoAtual);
  const QDateTime agora = Relogio::Agora();
  ExecutarMeu(QStringLiteral("insert into hiscob (codcob, dat, hor, codusu, his) "
                             "values ($1, $2, $3, $4, convert_to($5, 'UTF8'))"),
              {caso, agora.date(), agora.toString(QStringLiteral("hh:mm")), Pg.gCodUsuario.toInt(), texto});
  for (int p : parcelas) ExecutarMeu(QStringLiteral("update parrec set codcobhis = $2 where cod = $1"), {p, caso});
  t.Confirmar();
  return caso;
}
