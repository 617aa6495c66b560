#include "masterdata/products/conferencia_estoque.h"

#include <QHash>
#include <QSet>
#include <algorithm>

#include "business/contagem_estoque.h"
#include "business/sql_meu.h"
#include "foundation/sessao/sessao.h"

namespace {

// The items of a batch are read as one range of the product index (the
// batch's lowest to highest variant: the variants come in code order); the
// sums keep only the batch's own variants.
QString FaixaLoteConferencia(const ParContagemEstoque& p) {
  return QStringLiteral(" where i.") + QString::fromLatin1(p.produto) + QStringLiteral(" between $3 and $4");
}

// Columns of the tables named, lower-cased, from one catalogue query.
QHash<QString, QSet<QString>> ColunasConferencia(const QStringList& tabelas) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select table_name, column_name from information_schema.columns "
                     "where table_schema = current_schema() and table_name = any($1::text[])"),
      {QStringLiteral("{") + tabelas.join(u',') + u'}'});
  QHash<QString, QSet<QString>> colunas;
  for (int n = 0; n < r.Linhas(); ++n) colunas[r.Texto(n, 0).toLower()].insert(r.Texto(n, 1).toLower());
  return colunas;
}

bool TemColunasConferencia(const QHash<QString, QSet<QString>>& colunas, const QString& tabela,
                           const QStringList& nomes) {
  const auto t = colunas.constFind(tabela);
  if (t == colunas.cend()) return false;
  return std::all_of(nomes.begin(), nomes.end(), [&](const QString& c) { return t->contains(c); });
}

QString ListaInteirosConferencia(const std::vector<int>& cods) {
  QStringList partes;
  partes.reserve(static_cast<int>(cods.size()));
  for (int c : cods) partes << QString::number(c);
  return u'{' + partes.join(u',') + u'}';
}

}  // namespace

ConferenciaEstoque::ConferenciaEstoque(OpcoesConferencia opcoes) : opcoes_(std::move(opcoes)) {
  sql_ = MontarSql();
}

QString ConferenciaEstoque::MontarSql() {
  QStringList tabelas{QStringLiteral("mercador"), QStringLiteral("iteest"), QStringLiteral("categori"),
                      QStringLiteral("itenotfi"), QStringLiteral("notfis"), QStringLiteral("cfo")};
  for (const ParContagemEstoque& p : ParesContagemEstoque()) {
    tabelas << QString::fromLatin1(p.itens);
    if (*p.cabecalho) tabelas << QString::fromLatin1(p.cabecalho);
  }
  const auto colunas = ColunasConferencia(tabelas);
  const bool empresas = opcoes_.filtrarEmpresas && TemColunasConferencia(colunas, QStringLiteral("categori"), {QStringLiteral("codest")});

  std::vector<ColunaProdutoEstoque>& itens = colunasProduto_;
  itens.clear();
  QStringList movimentos;
  for (const ParContagemEstoque& p : ParesContagemEstoque()) {
    if (p.soProducao && !opcoes_.producao) continue;
    const QString tItens = QString::fromLatin1(p.itens), tCab = QString::fromLatin1(p.cabecalho);
    const QString produto = QString::fromLatin1(p.produto);
    QStringList colunasItens = p.colunasItens;
    colunasItens << produto;
    if (*p.ligacao) colunasItens << QString::fromLatin1(p.ligacao);
    if (!TemColunasConferencia(colunas, tItens, colunasItens) ||
        (!tCab.isEmpty() && !TemColunasConferencia(colunas, tCab, QStringList{QStringLiteral("cod")} + p.colunasCabecalho)))
      continue;
    QString condicao = FaixaLoteConferencia(p);
    if (*p.condicao) condicao += QStringLiteral(" and ") + QString::fromLatin1(p.condicao);
    QString origem = tItens + QStringLiteral(" i");
    if (!tCab.isEmpty()) {
      origem += QStringLiteral(" join ") + tCab + QStringLiteral(" h on h.cod = i.") + QString::fromLatin1(p.ligacao);
      if (empresas && TemColunasConferencia(colunas, tCab, {QStringLiteral("codcat")}))
        condicao += QStringLiteral(" and h.codcat in (select cod from categori where codest = $2)");
    }
    movimentos << QStringLiteral("select i.") + produto + QStringLiteral(", ") + QString::fromLatin1(p.quantidade) +
                      QStringLiteral(" as q from ") + origem + condicao;
    itens.emplace_back(tItens, produto);
  }
  if (movimentos.isEmpty()) movimentos << QStringLiteral("select 0, 0::numeric where false");
  // Every batch finds its stock rows by variant: without an index on
  // iteest.codmer each batch would read the whole stock table.
  itens.emplace_back(QStringLiteral("iteest"), QStringLiteral("codmer"));

  // Estimated stock: every variant of the batch has a sum (zero without
  // documents); only the stock rows that differ at two decimals change.
  QString sql = QStringLiteral(
      "with var as (select v.cod from unnest($1::int[]) as v(cod) where v.cod between $3::int and $4::int), "
      "mov(codmer, q) as (") + movimentos.join(QStringLiteral(" union all ")) + QStringLiteral("), "
      "soma as (select var.cod, round(coalesce(m.q, 0), 4) as s from var left join "
      "(select codmer, sum(q) as q from mov group by codmer) m on m.codmer = var.cod), "
      "est as (update iteest e set estest = x.s from (select e2.cod as chave, e2.estest as antigo, soma.s "
      "from iteest e2 join soma on soma.cod = e2.codmer where e2.codest = $2 "
      "and round(coalesce(e2.estest, 0)::numeric, 2) <> round(soma.s, 2)) x where e.cod = x.chave "
      "returning 0 as fiscal, e.codmer, x.antigo::numeric as antigo, e.estest::numeric as novo)");
  QString fim = QStringLiteral(" select fiscal, codmer, antigo, novo from est");

  // Fiscal stock: the invoices, skipping cancelled ones and the CFOPs that
  // move no fiscal stock; not restricted to the companies.
  const bool fiscal = opcoes_.notaFiscal && TemColunasConferencia(colunas, QStringLiteral("mercador"), {QStringLiteral("estfis")}) &&
                      TemColunasConferencia(colunas, QStringLiteral("itenotfi"),
                                            {QStringLiteral("cnotfis"), QStringLiteral("codmer"), QStringLiteral("qua")}) &&
                      TemColunasConferencia(colunas, QStringLiteral("notfis"), {QStringLiteral("c")});
  if (fiscal) {
    const bool temCan = TemColunasConferencia(colunas, QStringLiteral("notfis"), {QStringLiteral("can")});
    const bool temEnt = TemColunasConferencia(colunas, QStringLiteral("notfis"), {QStringLiteral("ent")});
    const bool temCfo = TemColunasConferencia(colunas, QStringLiteral("itenotfi"), {QStringLiteral("cfo")}) &&
                        TemColunasConferencia(colunas, QStringLiteral("cfo"), {QStringLiteral("cfo"), QStringLiteral("tipmovfis")});
    QString cond = QStringLiteral(" where i.codmer between $3 and $4");
    if (temCan) cond += QStringLiteral(" and coalesce(h.can, 0) <> 1");
    if (temCfo)
      cond += QStringLiteral(" and not exists (select 1 from cfo c where trim(c.cfo::text) = trim(i.cfo::text) "
                             "and c.tipmovfis = 0)");
    const QString sinal = temEnt ? QStringLiteral("case when h.ent = 1 then i.qua else -i.qua end") : QStringLiteral("-i.qua");
    sql += QStringLiteral(", movf(codmer, q) as (select i.codmer, ") + sinal +
           QStringLiteral(" from itenotfi i join notfis h on h.c = i.cnotfis") + cond + QStringLiteral("), "
           "somaf as (select var.cod, round(coalesce(m.q, 0), 4) as s from var left join "
           "(select codmer, sum(q) as q from movf group by codmer) m on m.codmer = var.cod), "
           "fis as (update mercador m set estfis = x.s from (select m2.cod as chave, m2.estfis as antigo, somaf.s "
           "from mercador m2 join somaf on somaf.cod = m2.cod "
           "where round(coalesce(m2.estfis, 0)::numeric, 2) <> round(somaf.s, 2)) x where m.cod = x.chave "
           "returning 1 as fiscal, m.cod as codmer, x.antigo::numeric as antigo, m.estfis::numeric as novo)");
    fim += QStringLiteral(" union all select fiscal, codmer, antigo, novo from fis");
    itens.emplace_back(QStringLiteral("itenotfi"), QStringLiteral("codmer"));
  }
  return sql + fim;
}

std::vector<ColunaProdutoEstoque> ConferenciaEstoque::ColunasSemIndice() const {
  return ColunasProdutoSemIndice(colunasProduto_);
}

void ConferenciaEstoque::Preparar() {
  QString sql = QStringLiteral("select cod, codbar from mercador where (ativo = 1 or ativo is null)");
  QVariantList valores;
  if (!opcoes_.referencia.isEmpty()) {
    sql += QStringLiteral(" and codbar = $1");
    valores << opcoes_.referencia;
  }
  const ResultadoPg r = ExecutarMeu(sql + QStringLiteral(" order by cod desc"), valores);
  variantes_.clear();
  variantes_.reserve(r.Linhas());
  for (int n = 0; n < r.Linhas(); ++n) variantes_.push_back({InteiroEm(r, n, 0), TextoEm(r, n, 1)});
  proxima_ = 0;
}

QString ConferenciaEstoque::ReferenciaAtual() const {
  return Terminou() ? QString() : variantes_[proxima_].referencia;
}

std::vector<CorrecaoEstoque> ConferenciaEstoque::ProximoLote() {
  std::vector<int> cods;
  QHash<int, QString> referencias;
  const int fim = opcoes_.lote > 0 ? std::min(TotalVariantes(), proxima_ + opcoes_.lote) : TotalVariantes();
  for (int n = proxima_; n < fim; ++n) {
    cods.push_back(variantes_[n].cod);
    referencias.insert(variantes_[n].cod, variantes_[n].referencia);
  }
  proxima_ = fim;
  std::vector<CorrecaoEstoque> correcoes;
  if (cods.empty()) return correcoes;
  const auto [menor, maior] = std::minmax_element(cods.begin(), cods.end());
  const ResultadoPg r = ExecutarMeu(sql_, {ListaInteirosConferencia(cods), opcoes_.codEstoque, *menor, *maior});
  for (int n = 0; n < r.Linhas(); ++n) {
    const int cod = InteiroEm(r, n, 1);
    correcoes.push_back({cod, referencias.value(cod), DecimalEm(r, n, 2), DecimalEm(r, n, 3), InteiroEm(r, n, 0) == 1});
  }
  return correcoes;
}

bool FilialRecebeDados() {
  const ResultadoPg r = ExecutarMeu(QStringLiteral(
      "select 1 from information_schema.columns where table_schema = current_schema() "
      "and table_name = 'pedsai' and column_name = 'exportou'"));
  if (r.Linhas() == 0) return false;
  return ExecutarMeu(QStringLiteral("select 1 from pedsai where exportou = 1 limit 1")).Linhas() == 0;
}

OpcoesConferencia OpcoesConferenciaAtual() {
  const auto& empresa = RegCli.Cadastro[EmpresaAtual];
  OpcoesConferencia opcoes;
  opcoes.codEstoque = CodEstoqueAtual;
  opcoes.filtrarEmpresas = CategoriaAtual >= 0 && CodEstoqueAtual != 0;
  opcoes.producao = empresa.Producao;
  opcoes.notaFiscal = empresa.NotaFiscal;
  return opcoes;
}

void ConferirEstoqueTodo(const OpcoesConferencia& opcoes) {
  ConferenciaEstoque conferencia(opcoes);
  conferencia.Preparar();
  while (!conferencia.Terminou()) conferencia.ProximoLote();
}
