#include "finance/treasury/plano/permissoes_plano.h"

#include "business/sql_meu.h"
#include "foundation/geral/dicionario.h"
#include "foundation/geral/transacao.h"
#include "foundation/ini/ini.h"
#include "foundation/ini/perfil.h"

namespace {
void EscreverDeclaracaoPermissoesPlano(const QString& arquivo) {
  TPerfil ini(arquivo);
  ini.WriteString(QStringLiteral("tabelas"), QStringLiteral("UsuPlaCon"), QStringLiteral("Usuário x Plano de Contas"));
  ini.WriteString(QStringLiteral("UsuPlaCon.campos"), QStringLiteral("Cod"), QStringLiteral("autoinc*"));
  ini.WriteString(QStringLiteral("UsuPlaCon.campos"), QStringLiteral("CodUsu"), QStringLiteral("integer"));
  ini.WriteString(QStringLiteral("UsuPlaCon.campos"), QStringLiteral("CodPlaCon"), QStringLiteral("integer"));
  ini.WriteString(QStringLiteral("UsuPlaCon.campos"), QStringLiteral("Lib"), QStringLiteral("smallint"));
  ini.WriteString(QStringLiteral("UsuPlaCon.indices"), QStringLiteral("Cod"), QStringLiteral("1"));
  ini.WriteString(QStringLiteral("UsuPlaCon.indices"), QStringLiteral("CodUsu;CodPlaCon"), QStringLiteral("1"));
}
}  // namespace

void DeclararPermissoesPlanoContas() {
  const QString dicionario = QStringLiteral("\\ini\\tabelas.ini");
  if (!LerValorIni(dicionario, QStringLiteral("tabelas"), QStringLiteral("UsuPlaCon")).isEmpty()) return;
  EscreverDeclaracaoPermissoesPlano(QStringLiteral("\\ini\\tabfin.ini"));
  {
    EscreverDeclaracaoPermissoesPlano(dicionario);
    TPerfil ini(dicionario);
    ini.WriteString(QStringLiteral("geral"), QStringLiteral("conferido"), QStringLiteral("0"));
  }
  ConferirTabelas(QString(), false, nullptr, nullptr, QStringLiteral("UsuPlaCon"));
}

std::vector<PermissaoPlano> PermissoesPlanoContas(int codPlaCon) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select u.cod, trim(u.usu), exists (select 1 from usuplacon x where x.codusu = u.cod and "
                     "x.codplacon = $1 and x.lib = 1)::int "
                     "from usuario u join acesso a on a.codusu = u.cod "
                     "and a.codcad in (select cod from cadastro where cad = 'CadPlaCon.MovTod') "
                     "where a.lib = 0 order by u.cod"),
      {codPlaCon});
  std::vector<PermissaoPlano> usuarios;
  for (int i = 0; i < r.Linhas(); ++i) usuarios.push_back({InteiroEm(r, i, 0), TextoEm(r, i, 1), InteiroEm(r, i, 2) == 1});
  return usuarios;
}

// The pair is looked up under lock, so two workstations ticking the same
// user and account leave one row.
void GravarPermissaoPlanoContas(int codUsu, int codPlaCon, bool liberado) {
  TransacaoGuarda transacao;
  ExecutarMeu(QStringLiteral("lock table usuplacon in share row exclusive mode"));
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("update usuplacon set lib = $3 where codusu = $1 and codplacon = $2 returning cod"),
      {codUsu, codPlaCon, liberado ? 1 : 0});
  if (r.Linhas() == 0)
    ExecutarMeu(QStringLiteral("insert into usuplacon (codusu, codplacon, lib) values ($1, $2, $3)"),
                {codUsu, codPlaCon, liberado ? 1 : 0});
  transacao.Confirmar();
}

namespace {
// Every table that refers to an account by a column `CodPlaCon` (the
// chart's own rights aside); the chart itself for its children.
bool PlanoContasEmUso(int cod) {
  const ResultadoPg tabelas = ExecutarMeu(QStringLiteral(
      "select quote_ident(c.table_name) from information_schema.columns c "
      "join information_schema.tables t on t.table_schema = c.table_schema and t.table_name = c.table_name "
      "where c.table_schema = current_schema() and lower(c.column_name) = 'codplacon' "
      "and t.table_type = 'BASE TABLE' and lower(c.table_name) <> 'usuplacon' order by 1"));
  for (int i = 0; i < tabelas.Linhas(); ++i) {
    const QString tabela = TextoEm(tabelas, i, 0);
    if (ExecutarMeu(QStringLiteral("select 1 from %1 where codplacon = $1 limit 1").arg(tabela), {cod}).Linhas() > 0) return true;
  }
  return false;
}
}  // namespace

bool ApagarPlanoContasSemUso(int cod) {
  TransacaoGuarda transacao;
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select ativo from placon where cod = $1 for update"), {cod});
  if (r.Linhas() == 0 || r.Nulo(0, 0) || InteiroEm(r, 0, 0) != 0 || PlanoContasEmUso(cod)) return false;
  ExecutarMeu(QStringLiteral("delete from usuplacon where codplacon = $1"), {cod});
  ExecutarMeu(QStringLiteral("delete from placon where cod = $1"), {cod});
  transacao.Confirmar();
  return true;
}
