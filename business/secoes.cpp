#include "business/secoes.h"

#include <initializer_list>

#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/sessao/sessao.h"

ListaSecoes SecoesProdutoAcabado;
ListaSecoes SecoesMateriaPrima;
ListaSecoes SecoesProducao;
ListaSecoes SecoesDespesaAdicional;
ListaSecoes SecoesServico;

namespace {
struct DestinoSecao {
  ListaSecoes* lista;
  std::initializer_list<int> tipos;
  std::size_t livre = 0;   // the next free place
};

void Acrescentar(DestinoSecao& d, int tipo, int codigo) {
  for (int t : d.tipos)
    if (t == tipo) {
      if (d.livre < d.lista->size()) (*d.lista)[d.livre++] = codigo;
      return;
    }
}
}  // namespace

void CarregarTiposSecao() {
  if (!RegCli.Cadastro[EmpresaAtual].Vendas) return;
  DestinoSecao destinos[] = {{&SecoesProdutoAcabado, {0, 4, 6, 8, 9, 10}},
                        {&SecoesMateriaPrima, {1}},
                        {&SecoesProducao, {0, 6, 10}},
                        {&SecoesDespesaAdicional, {11}},
                        {&SecoesServico, {9}}};
  for (DestinoSecao& d : destinos) d.lista->fill(-1);

  Consulta q;
  q.SetConnection(Conexao);
  q.SQL << QStringLiteral("select cod, tip from secmer order by cod");
  q.Open();
  for (q.First(); !q.Eof(); q.Next()) {
    const int codigo = q.FieldByName(QStringLiteral("cod"))->AsInteger();
    const int tipo = q.FieldByName(QStringLiteral("tip"))->AsInteger();
    for (DestinoSecao& d : destinos) Acrescentar(d, tipo, codigo);
  }
}

int SecaoPropostaProduto() {
  const ResultadoPg r = ExecutarMeu(QStringLiteral(
      "select coalesce((select cod from secmer where cod = $1), (select min(cod) from secmer), $1)"),
      {SecaoPadraoProduto});
  return r.Linhas() ? InteiroEm(r, 0, 0) : SecaoPadraoProduto;
}

bool SecaoAceitaProduto(int codSecMer) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select exists (select 1 from secmer where cod = $1), not exists (select 1 from secmer)"),
      {codSecMer});
  if (r.Linhas() == 0) return false;
  return TextoEm(r, 0, 0) == QLatin1String("t") ||
         (codSecMer == SecaoPadraoProduto && TextoEm(r, 0, 1) == QLatin1String("t"));
}

bool LancarSecaoPadraoProduto(int codSecMer) {
  if (codSecMer != SecaoPadraoProduto) return false;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into secmer (cod, secmer, tip, ativo) select $1, 'Geral', 0, 1 "
                     "where not exists (select 1 from secmer) on conflict do nothing returning cod"),
      {codSecMer});
  return r.Linhas() > 0;
}

QString TextoSecaoAusente(int codMer) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select trim(coalesce(m.codbar, '')), m.codsecmer::text from mercador m "
                     "where m.cod = $1 and not exists (select 1 from secmer s where s.cod = m.codsecmer)"),
      {codMer});
  if (r.Linhas() == 0) return {};
  const QString produto = TextoEm(r, 0, 0), secao = TextoEm(r, 0, 1);
  if (secao.isEmpty()) return QStringLiteral("O produto ") + produto + QStringLiteral(" não tem seção de mercadoria.");
  return QStringLiteral("A seção ") + secao + QStringLiteral(" do produto ") + produto +
         QStringLiteral(" não está cadastrada em Seção de Mercadorias/Insumos.");
}
