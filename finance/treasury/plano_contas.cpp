#include "finance/treasury/plano_contas.h"

#include "business/sql_meu.h"

QString RaizCodigoPlano(const QString& codSeq) {
  const QString c = codSeq.trimmed();
  const int ponto = c.indexOf(u'.');
  return ponto < 0 ? c : c.left(ponto);
}

QString NaturezaPlano(const QString& codSeq) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select upper(trim(coalesce(credeb, ''))) from placon "
                                                   "where trim(codseq) = $1 order by cod limit 1"),
                                    {RaizCodigoPlano(codSeq)});
  return r.Linhas() > 0 ? TextoEm(r, 0, 0) : QString();
}

bool NaturezaCabeNoMovimento(int tipMov, const QString& natureza) {
  if (natureza.isEmpty()) return true;
  if (tipMov == 3) return natureza == QStringLiteral("C");
  return natureza == QStringLiteral("D");
}
