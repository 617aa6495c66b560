#include "masterdata/parties/copia_fornecedor.h"

#include <QRegularExpression>
#include <QStringList>

#include "business/sql_meu.h"
#include "foundation/erros.h"

namespace {
// Column names and types come from the server's catalogue; a name that is
// not a plain identifier is left out rather than quoted blindly.
bool NomeSimplesCopia(const QString& nome) {
  static const QRegularExpression padrao(QStringLiteral("^[a-z_][a-z0-9_]*$"));
  return padrao.match(nome).hasMatch();
}
}  // namespace

int CopiarFornecedorParaCliente(int codFornecedor) {
  const ResultadoPg colunas = ExecutarMeu(QStringLiteral(
      "select c.attname, format_type(c.atttypid, c.atttypmod) from pg_attribute c "
      "join pg_attribute f on f.attrelid = 'forneced'::regclass and f.attname = c.attname and f.attnum > 0 "
      "and not f.attisdropped "
      "where c.attrelid = 'cliente'::regclass and c.attnum > 0 and not c.attisdropped and c.attname <> 'cod' "
      "order by f.attnum"));
  QStringList destino, origem;
  for (int i = 0; i < colunas.Linhas(); ++i) {
    const QString nome = TextoEm(colunas, i, 0);
    if (!NomeSimplesCopia(nome)) continue;
    destino << u'"' + nome + u'"';
    origem << QStringLiteral("cast(\"%1\" as %2)").arg(nome, TextoEm(colunas, i, 1));
  }
  if (destino.isEmpty()) throw tMeuErro(QStringLiteral("Fornecedor sem campos em comum com Clientes"));
  const ResultadoPg r = ExecutarMeu(QStringLiteral("insert into cliente (%1) select %2 from forneced where cod = $1 returning cod")
                                        .arg(destino.join(u','), origem.join(u',')),
                                    {codFornecedor});
  return InteiroEm(r, 0, 0);
}
