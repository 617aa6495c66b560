#include "business/devedores.h"

#include <QPointer>

#include "business/configuracao.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/relogio.h"

namespace {
// Owned by the connection: the list goes with it.
QPointer<Consulta>& Lista() {
  static QPointer<Consulta> q;
  return q;
}
}  // namespace

void AbrirListaClienteDevedor() {
  delete Lista().data();
  auto* q = new Consulta(Conexao);
  Lista() = q;
  q->SetConnection(Conexao);
  if (ExisteTabela(QStringLiteral("receber")) && ExisteTabela(QStringLiteral("parrec"))) {
    q->SQL << QStringLiteral("select distinct receber.codcli from receber")
           << QStringLiteral("left join parrec on parrec.codrec = receber.cod")
           << QStringLiteral("where coalesce(parrec.pag, 0) <> 1 and parrec.datven < :limite")
           << QStringLiteral("order by receber.codcli");
    q->SetParam(QStringLiteral("limite"), Relogio::Hoje().addDays(-static_cast<int>(DiasCarenciaBloqueio)));
  } else {
    q->SQL << QStringLiteral("select null::integer as codcli where false");
  }
  q->Open();
}

Consulta* ListaClienteDevedor() { return Lista().data(); }
