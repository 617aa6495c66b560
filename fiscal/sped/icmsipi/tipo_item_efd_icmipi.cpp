#include "fiscal/sped/icmsipi/tipo_item_efd_icmipi.h"

#include <QList>

#include "business/sql_meu.h"
#include "fiscal/sped/icmsipi/leiaute_efd_icmipi.h"
#include "foundation/db/vetor_pg.h"

QHash<int, QString> TiposItemEfd(const std::vector<int>& produtos) {
  QHash<int, QString> tipos;
  if (produtos.empty()) return tipos;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select m.cod, s.tip from mercador m join secmer s on s.cod = m.codsecmer "
                     "where m.cod = any($1::integer[]) and s.tip is not null"),
      {VetorPg(QList<int>(produtos.begin(), produtos.end()))});
  for (int l = 0; l < r.Linhas(); ++l) tipos.insert(InteiroEm(r, l, 0), TipoItemEfd(InteiroEm(r, l, 1)));
  return tipos;
}

QString TipoItemDe(const QHash<int, QString>& tipos, int produto) {
  return tipos.value(produto, TipoItemEfd(kSecaoNaoEncontrada));
}
