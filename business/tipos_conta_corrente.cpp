#include "business/tipos_conta_corrente.h"

#include <QVariantList>
#include <iterator>

#include "foundation/db/conexao.h"
#include "foundation/geral/banco.h"

namespace {
const TipoContaCorrenteFixo kTiposFixosContaCorrente[] = {
    {1, "Cheque", "D"},
    {2, "Pagar", "D"},
    {3, "Receber", "C"},
    {4, "Depósito", "C"},
    {5, "Ch Devolvido", "D"},
    {6, "Transferência", "D"},
    {7, "Troco", "D"},
    {8, "ChCli Devolvido", "D"},
    {9, "Desc. Duplicata", "D"},
    {10, "Tributos Desc. Dupl.", "D"},
    {11, "Estorno Dupl Descont", "D"},
    {12, "Dep Bloq", "D"},
    {13, "Desblo Dep", "C"},
    {14, "Receb Dinheiro", "C"},
};
}  // namespace

const TipoContaCorrenteFixo* TiposContaCorrenteFixos(int& quantidade) {
  quantidade = static_cast<int>(std::size(kTiposFixosContaCorrente));
  return kTiposFixosContaCorrente;
}

// One statement: two workstations starting together cannot both insert a
// code, and a failure leaves nothing half done.
int CriarTiposContaCorrenteFixos() {
  if (!ExisteTabela(QStringLiteral("tipcc"))) return 0;
  QString sql = QStringLiteral("insert into tipcc (cod, tipcc, debcre, ativo) values ");
  QVariantList valores;
  for (const TipoContaCorrenteFixo& t : kTiposFixosContaCorrente) {
    const int n = static_cast<int>(valores.size());
    if (n) sql += u',';
    sql += QStringLiteral("($%1::integer, $%2, $%3, 1)").arg(n + 1).arg(n + 2).arg(n + 3);
    valores << t.cod << QString::fromUtf8(t.nome) << QString::fromLatin1(t.sinal);
  }
  sql += QStringLiteral(" on conflict (cod) do update set ativo = 1 where tipcc.ativo is not null and tipcc.ativo <> 1");
  return static_cast<int>(Conexao->ExecSQL(sql, valores));
}
