#include "shell/verifica_balanco.h"

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"

namespace {
// Counts started without a start date were never really begun.
void ApagarContagensNaoIniciadas() {
  Consulta q;
  q.SQL << QStringLiteral("delete from bal where datini is null");
  q.ExecSQL();
}

// The newest count (of the current company when counts are kept per
// company) is open and already has items.
bool ContagemEmAndamento() {
  const bool porEmpresa = EmpresaEscolhidaAoEntrar && CategoriaAtual != 0;
  Consulta q;
  q.SQL << QStringLiteral("select bal.con, exists(select 1 from itebal where itebal.codbal = bal.cod) as temitens")
        << QStringLiteral("from bal");
  if (porEmpresa) q.SQL << QStringLiteral("where bal.codcat = :CodCat");
  q.SQL << QStringLiteral("order by bal.cod desc limit 1");
  if (porEmpresa) q.SetParam(QStringLiteral("CodCat"), CategoriaAtual);
  q.Open();
  return !q.IsEmpty() && q.FieldByName(QStringLiteral("con"))->AsInteger() == 0 &&
         q.FieldByName(QStringLiteral("temitens"))->AsBoolean();
}
}  // namespace

void VerificaBalanco() {
  if (!Conexao || !ExisteTabela(QStringLiteral("bal")) || !ExisteTabela(QStringLiteral("itebal"))) return;
  ApagarContagensNaoIniciadas();
  if (!ContagemEmAndamento()) return;
  ExibirMensagem(QStringLiteral("Balanço em andamento"),
                 QStringLiteral("Você está fazendo balanço e ainda não terminou, não é indicado fazer movimentação de "
                                "produtos durante o balanço, você não será impedido de fazer, porém poderá ocorrer "
                                "diferenças entre o estoque do sistema e o estoque real"),
                 4, 1);
}
