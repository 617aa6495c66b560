#include "inventory/movement/movimentacao_sql.h"

#include <QStringList>

#include "foundation/db/vetor_pg.h"
#include "foundation/geral/banco.h"
#include "foundation/sessao/sessao.h"

namespace {

enum class PartidoMovimento { Nenhum, Cliente, Fornecedor };

struct FonteMovimento {
  const char* itens;        // item table and its link to the header
  const char* cabecalho;    // header table, aliased h
  const char* quantidade;
  const char* valor;        // nullptr: the kind has no value
  const char* extra;        // nullptr: no extra condition
  PartidoMovimento partido;       // the goods movement's party rule
  const char* campoPartido;
  bool clienteVendedor;           // sales versus stock: customer and seller on h.codcli, h.codven
  bool fornecedor;                // sales versus stock: supplier on h.codfor
  bool pedidoProducao;      // requisition exits bring the production request
};

// Indexed by TipoMovimento.
const FonteMovimento kFontesMovimento[kTiposMovimento] = {
    {"itepedsa i left join pedsai h on h.cod = i.codped", "pedsai", "i.quaven", "i.valven * i.quaven", nullptr,
     PartidoMovimento::Cliente, "h.codcli", true, false, false},
    {"itetrode i left join trodev h on h.cod = i.codtrodev", "trodev", "i.qua", "i.val * i.qua", nullptr,
     PartidoMovimento::Cliente, "h.codcli", true, false, false},
    {"itepeden i left join pedent h on h.cod = i.codped", "pedent", "i.qua", "i.val * i.qua", nullptr,
     PartidoMovimento::Fornecedor, "h.codfor", false, true, false},
    {"itedevco i left join devcom h on h.cod = i.coddevcom", "devcom", "i.qua", "i.val * i.qua", nullptr,
     PartidoMovimento::Fornecedor, "h.codfor", false, true, false},
    {"itevenco i left join vencon h on h.cod = i.codvencon", "vencon", "i.qua", nullptr, "h.entsai = 'E' and h.pen = 1",
     PartidoMovimento::Fornecedor, "h.codcli", true, false, false},
    {"itevenco i left join vencon h on h.cod = i.codvencon", "vencon", "i.qua", nullptr, "h.entsai = 'S' and h.pen = 1",
     PartidoMovimento::Nenhum, nullptr, true, false, false},
    {"itereqma i left join reqmat h on h.cod = i.codreqmat", "reqmat", "i.qua", nullptr, "h.entsai = 'E'",
     PartidoMovimento::Nenhum, nullptr, false, false, false},
    {"itereqma i left join reqmat h on h.cod = i.codreqmat", "reqmat", "i.qua", nullptr, "h.entsai = 'S'",
     PartidoMovimento::Nenhum, nullptr, false, false, true},
    {"itedifes i left join difest h on h.cod = i.coddifest", "difest", "i.qua", nullptr, "h.entsai = 'E'",
     PartidoMovimento::Nenhum, nullptr, false, false, false},
    {"itedifes i left join difest h on h.cod = i.coddifest", "difest", "i.qua", nullptr, "h.entsai = 'S'",
     PartidoMovimento::Nenhum, nullptr, false, false, false},
    // Only transfers into an operation of type 2 are production.
    {"itetra i left join transfer h on h.cod = i.codtra join opepro o on o.cod = h.codetades", "transfer", "i.qua",
     nullptr, "o.tip = 2", PartidoMovimento::Nenhum, nullptr, false, false, false},
};

QString VetorCodigosMov(const std::vector<int>& codigos) { return VetorPg(QList<int>(codigos.begin(), codigos.end())); }

QString SqlRamoMovimento(TipoMovimento tipo, const QStringList& comuns, const FiltroMovimento& f,
                         ParametrosMovimento& p, FormaMovimentos forma) {
  const FonteMovimento& fonte = kFontesMovimento[tipo];
  QStringList condicoes = comuns;
  const auto lista = [&](const char* campo, const std::vector<int>& codigos) {
    if (!codigos.empty()) condicoes << QStringLiteral("%1 = any(%2::integer[])").arg(QLatin1String(campo), p.Novo(VetorCodigosMov(codigos)));
  };
  if (f.regraPartes == RegraPartesMovimento::Movimentacao) {
    if (fonte.partido == PartidoMovimento::Cliente) lista(fonte.campoPartido, f.clientes);
    if (fonte.partido == PartidoMovimento::Fornecedor) lista(fonte.campoPartido, f.fornecedores);
  } else {
    if (fonte.clienteVendedor) lista("h.codcli", f.clientes), lista("h.codven", f.vendedores);
    if (fonte.fornecedor) lista("h.codfor", f.fornecedores);
  }
  if (fonte.extra) condicoes << QLatin1String(fonte.extra);
  const QString onde =
      condicoes.isEmpty() ? QString() : QStringLiteral(" where ") + condicoes.join(QStringLiteral(" and "));
  const QString valor = fonte.valor ? QStringLiteral("round(sum(%1), 4)").arg(QLatin1String(fonte.valor))
                                    : QStringLiteral("null::numeric");
  const QLatin1String valorItem = fonte.valor ? QLatin1String(fonte.valor) : QLatin1String("null::numeric");
  if (forma == FormaMovimentos::Itens)
    return QStringLiteral("select %1 as tipo, i.codmer, %2 as qua, %3 as val from %4%5")
        .arg(int(tipo))
        .arg(QLatin1String(fonte.quantidade), valorItem, QLatin1String(fonte.itens), onde);
  if (forma == FormaMovimentos::ItensComDocumento)
    return QStringLiteral("select %1 as tipo, h.cod, h.dat, i.codmer, %2 as qua, %3 as val, %4 as codpedpro from %5%6")
        .arg(int(tipo))
        .arg(QLatin1String(fonte.quantidade), valorItem,
             fonte.pedidoProducao ? QStringLiteral("h.codpedpro") : QStringLiteral("null::integer"),
             QLatin1String(fonte.itens), onde);
  return QStringLiteral("select %1 as tipo, h.cod, h.dat, i.codmer, sum(%2) as qua, %3 as val, %4 as codpedpro "
                        "from %5%6 group by h.cod, h.dat, i.codmer")
      .arg(int(tipo))
      .arg(QLatin1String(fonte.quantidade), valor,
           fonte.pedidoProducao ? QStringLiteral("max(h.codpedpro)") : QStringLiteral("null::integer"),
           QLatin1String(fonte.itens), onde);
}

}  // namespace

QString ParametrosMovimento::Novo(const QVariant& valor) {
  valores_ << valor;
  return QStringLiteral("$%1").arg(valores_.size());
}

QString SqlProdutosDoFiltro(const FiltroMovimento& f, ParametrosMovimento& p) {
  QStringList c;
  const auto lista = [&](const char* campo, const std::vector<int>& codigos) {
    if (!codigos.empty()) c << QStringLiteral("%1 = any(%2::integer[])").arg(QLatin1String(campo), p.Novo(VetorCodigosMov(codigos)));
  };
  lista("m.codsecmer", f.secoes), lista("m.codsubsecmer", f.subSecoes), lista("m.codmar", f.marcas);
  if (!f.referencias.isEmpty()) {
    std::vector<std::optional<QString>> refs;
    for (const QString& r : f.referencias) refs.push_back(f.referenciasSemCaixa ? r.trimmed().toUpper() : r.trimmed());
    c << QStringLiteral("%1 = any(%2::text[])")
             .arg(f.referenciasSemCaixa ? QStringLiteral("upper(m.codbar::text)") : QStringLiteral("m.codbar::text"),
                  p.Novo(VetorTextosPg(refs)));
  }
  if (f.produtos) {
    QList<int> codigos(f.produtos->begin(), f.produtos->end());
    // A long list is joined by hash, not compared element by element.
    c << QStringLiteral("m.cod in (select unnest(%1::integer[]))").arg(p.Novo(VetorPg(codigos)));
  }
  if (c.isEmpty()) return {};
  return QStringLiteral("select m.cod from mercador m where ") + c.join(QStringLiteral(" and "));
}

QString SqlUniaoMovimentos(const FiltroMovimento& f, const std::vector<TipoMovimento>& tipos,
                           ParametrosMovimento& p, FormaMovimentos forma) {
  QStringList comuns;
  // The chosen products once, for every kind.
  const QString produtos = SqlProdutosDoFiltro(f, p);
  if (!produtos.isEmpty()) comuns << QStringLiteral("i.codmer in (select cod from prod_mov)");
  if (f.inicial.isValid() && f.final.isValid())
    comuns << QStringLiteral("h.dat between %1::date and %2::date").arg(p.Novo(f.inicial), p.Novo(f.final));
  QStringList ramos;
  for (TipoMovimento t : tipos) {
    QStringList condicoes = comuns;
    // Every kind whose header names its company follows the company
    // filter, requisitions too.
    if (!f.categorias.empty() && ExisteColuna(QLatin1String(kFontesMovimento[t].cabecalho), QStringLiteral("codcat")))
      condicoes << QStringLiteral("h.codcat = any(%1::integer[])").arg(p.Novo(VetorCodigosMov(f.categorias)));
    ramos << SqlRamoMovimento(t, condicoes, f, p, forma);
  }
  return (produtos.isEmpty() ? QString() : QStringLiteral("prod_mov as materialized (%1), ").arg(produtos)) +
         QStringLiteral("mov as (") + ramos.join(QStringLiteral("\nunion all\n")) + u')';
}

QString SqlSinais() {
  QStringList s;
  for (int t = 0; t < kTiposMovimento; ++t) s << QString::number(SinalMovimento(TipoMovimento(t)));
  return QStringLiteral("array[") + s.join(u',') + u']';
}

QString SqlSomaExata(const QString& coluna, const QString& filtro) {
  return QStringLiteral("sum(round(%1 * 10000)::int8)%2")
      .arg(coluna, filtro.isEmpty() ? QString() : QStringLiteral(" filter (where %1)").arg(filtro));
}

int LocalDoFiltro(const FiltroMovimento& f) { return f.codEst.value_or(CodEstoqueAtual); }
