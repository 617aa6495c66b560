#include "shell/letras_codigos.h"

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/sessao/sessao.h"

namespace {
// An active row of the table has its code in "a".."z"; table and column
// are the program's own names, never typed ones.
bool TemCodigoComLetra(const QString& tabela, const QString& campo) {
  Consulta q;
  q.SetConnection(Conexao);
  q.SQL << QStringLiteral("select 1 from ") + tabela + QStringLiteral(" where ativo = 1 and lower(cast(") + campo +
               QStringLiteral(" as text)) between :ini and :fim limit 1");
  q.SetParam(QStringLiteral("ini"), QStringLiteral("a"));
  q.SetParam(QStringLiteral("fim"), QStringLiteral("z"));
  q.Open();
  return !q.IsEmpty();
}
}  // namespace

void DefinirLetrasCodigos() {
  if (!RegCli.Cadastro[EmpresaAtual].Vendas) return;
  if (ExisteTabela(QStringLiteral("mercador")))
    LetraAbreBuscaProduto = !TemCodigoComLetra(QStringLiteral("mercador"), QStringLiteral("codbar"));
  if (ExisteTabela(QStringLiteral("padmer")))
    LetraAbreBuscaCor = !TemCodigoComLetra(QStringLiteral("padmer"), QStringLiteral("cod"));
}
