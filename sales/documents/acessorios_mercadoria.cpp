#include "sales/documents/acessorios_mercadoria.h"

#include "business/sql_meu.h"
#include "foundation/sessao/sessao.h"

namespace {

// Codes are integers in the tables; a text that is not one matches nothing.
int CodigoAcessorio(const QString& texto) {
  bool ok = false;
  const int cod = texto.trimmed().toInt(&ok);
  return ok ? cod : -1;
}

// The groups and their default items; the marker /*w*/ takes the condition.
const char* const kSqlGruposAcessorio =
    "select merace.codmer::text, merace.codacemer::text, coalesce(acemer.acemer, ''), coalesce(merace.qua, 0), "
    "coalesce(commer.codmersla::text, ''), coalesce(mercador.mer, ''), coalesce(mercador.valven, 0) "
    "from merace left join acemer on acemer.cod = merace.codacemer "
    "left join iteacemer on iteacemer.codacemer = merace.codacemer "
    "left join commer on commer.codmersla = iteacemer.codmer and commer.codmermas = merace.codmer "
    "left join mercador on mercador.cod = commer.codmersla "
    "/*w*/ order by merace.cod, commer.cod";

// Without the production module there is no composition, so no group has a
// default item: the groups alone.
const char* const kSqlGruposAcessorioSemComposicao =
    "select merace.codmer::text, merace.codacemer::text, coalesce(acemer.acemer, ''), coalesce(merace.qua, 0), "
    "'', '', 0 from merace left join acemer on acemer.cod = merace.codacemer /*w*/ order by merace.cod";

// The compositions (`ComMer`) belong to the production module.
bool ComposicaoDisponivelAcessorio() { return RegCli.Cadastro[EmpresaAtual].Producao; }

std::vector<GrupoAcessorio> LerGruposAcessorio(const QString& condicao, const QString& codMer) {
  QString sql = QString::fromLatin1(ComposicaoDisponivelAcessorio() ? kSqlGruposAcessorio
                                                                     : kSqlGruposAcessorioSemComposicao);
  sql.replace(QStringLiteral("/*w*/"), condicao);
  const ResultadoPg r = ExecutarMeu(sql, {CodigoAcessorio(codMer)});
  std::vector<GrupoAcessorio> grupos;
  for (int l = 0; l < r.Linhas(); ++l)
    grupos.push_back({TextoEm(r, l, 0), TextoEm(r, l, 1), TextoEm(r, l, 2).trimmed(), DecimalEm(r, l, 3),
                      TextoEm(r, l, 4), TextoEm(r, l, 5).trimmed(), DecimalEm(r, l, 6)});
  return grupos;
}

std::vector<ProdutoAcessorio> LerProdutosAcessorio(const QString& sql, const QString& cod) {
  const ResultadoPg r = ExecutarMeu(sql, {CodigoAcessorio(cod)});
  std::vector<ProdutoAcessorio> produtos;
  for (int l = 0; l < r.Linhas(); ++l)
    produtos.push_back({TextoEm(r, l, 0), TextoEm(r, l, 1).trimmed(), TextoEm(r, l, 2).trimmed(), DecimalEm(r, l, 3)});
  return produtos;
}

}  // namespace

std::vector<GrupoAcessorio> GruposPadraoProduto(const QString& codMer) {
  if (!ComposicaoDisponivelAcessorio()) return {};
  return LerGruposAcessorio(QStringLiteral("where merace.codmer = $1 and commer.cod is not null"), codMer);
}

std::vector<GrupoAcessorio> GruposDoItemEscolhido(const QString& codMer) {
  // One row per group: its first default, or none.
  std::vector<GrupoAcessorio> grupos;
  for (GrupoAcessorio& g : LerGruposAcessorio(QStringLiteral("where merace.codmer = $1"), codMer)) {
    if (!grupos.empty() && grupos.back().CodAce == g.CodAce) {
      if (grupos.back().CodPadrao.isEmpty()) grupos.back() = g;
      continue;
    }
    grupos.push_back(g);
  }
  return grupos;
}

std::vector<GrupoAcessorio> GruposDoComponente(const QString& codMer) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select merace.codmer::text, merace.codacemer::text, coalesce(acemer.acemer, '') from merace "
                     "left join acemer on acemer.cod = merace.codacemer where merace.codmer = $1 order by merace.cod"),
      {CodigoAcessorio(codMer)});
  std::vector<GrupoAcessorio> grupos;
  for (int l = 0; l < r.Linhas(); ++l) {
    GrupoAcessorio g;
    g.CodMer = TextoEm(r, l, 0);
    g.CodAce = TextoEm(r, l, 1);
    g.Nome = TextoEm(r, l, 2).trimmed();
    grupos.push_back(g);
  }
  return grupos;
}

std::vector<ProdutoAcessorio> ComponentesProduto(const QString& codMer) {
  if (!ComposicaoDisponivelAcessorio()) return {};
  return LerProdutosAcessorio(
      QStringLiteral("select mercador.cod::text, coalesce(mercador.codbar, ''), coalesce(mercador.mer, ''), "
                     "coalesce(mercador.valven, 0) from commer join mercador on mercador.cod = commer.codmersla "
                     "where commer.codmermas = $1 order by mercador.codbar, commer.cod"),
      codMer);
}

std::vector<ProdutoAcessorio> ItensDoGrupoAcessorio(const QString& codAce) {
  return LerProdutosAcessorio(
      QStringLiteral("select mercador.cod::text, coalesce(mercador.codbar, ''), coalesce(mercador.mer, ''), "
                     "coalesce(mercador.valven, 0) from iteacemer join mercador on mercador.cod = iteacemer.codmer "
                     "where iteacemer.codacemer = $1 order by iteacemer.cod"),
      codAce);
}

bool GrupoMostraDescricao(const QString& codAce) {
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select coalesce(mosdes, 0) from acemer where cod = $1"), {CodigoAcessorio(codAce)});
  return r.Linhas() && InteiroEm(r, 0, 0) == 1;
}
