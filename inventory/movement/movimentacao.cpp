#include "inventory/movement/movimentacao.h"

#include <QHash>
#include <algorithm>
#include <tuple>

#include "business/sql_meu.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/producao_instalada.h"
#include "foundation/sessao/sessao.h"
#include "inventory/movement/movimentacao_sql.h"

namespace {

struct DescricaoTipoMovimento {
  const char* descricao;
  const char* quantidade;
  const char* valor;
  int sinal;
};

const DescricaoTipoMovimento kDescricoesMovimento[kTiposMovimento] = {
    {"Venda", "QuaVen", "ValVen", -1},
    {"Troca/Devolução", "QuaDevCli", "ValDevCli", 1},
    {"Compra", "QuaEnt", "ValEnt", 1},
    {"Devolução de Compra", "QuaDevFor", "ValDevFor", -1},
    {"Entrada de Consignado", "QuaConEnt", "", 1},
    {"Saída de Consignado", "QuaConSai", "", -1},
    {"Entrada de Req. Materiais", "QuaReqMatEnt", "", 1},
    {"Saída de Req. Materiais", "QuaReqMatSai", "", -1},
    {"Entrada Dif. Estoque", "QuaDifEstEnt", "", 1},
    {"Saída Dif. Estoque", "QuaDifEstSai", "", -1},
    {"Produção", "QuaTra", "", 1},
};

// The product's own columns, after the movement's in both statements.
const char* const kColunasProdutoMov =
    "m.codbar, m.mer, m.codpad, m.codtam, m.codsecmer, s.secmer, p.padmer, e.estest, m.valcus";
const char* const kJuncoesProdutoMov =
    " join mercador m on m.cod = mov.codmer left join padmer p on p.cod = m.codpad "
    "left join secmer s on s.cod = m.codsecmer left join iteest e on e.codest = %1::integer and e.codmer = m.cod";

LinhaMovimentacao ProdutoMovimentado(const ResultadoPg& r, int l, int col, bool visValCus) {
  LinhaMovimentacao p;
  p.codmer = InteiroEm(r, l, 0);
  p.codbar = TextoEm(r, l, col), p.mer = TextoEm(r, l, col + 1), p.codpad = TextoEm(r, l, col + 2);
  p.codtam = TextoEm(r, l, col + 3), p.codSecMer = InteiroEm(r, l, col + 4), p.secMer = TextoEm(r, l, col + 5);
  p.cor = TextoEm(r, l, col + 6), p.estEst = DecimalEm(r, l, col + 7);
  if (visValCus) p.valCus = DecimalEm(r, l, col + 8);
  return p;
}

QString ChaveMovimento(AgrupamentoMovimento a, const LinhaMovimentacao& l) {
  switch (a) {
    case AgrupamentoMovimento::Referencia: return l.codbar;
    case AgrupamentoMovimento::Secao: return QString::number(l.codSecMer);
    default: return QString::number(l.codmer);
  }
}

// Folds the products, in the order they first moved, into the summary
// rows of their key; the first product of a key gives the row its codes,
// description, stock and cost.
void AcumularResumo(ResultadoMovimentacao& res, const std::vector<LinhaMovimentacao>& produtos,
                    const FiltroMovimento& f) {
  QHash<QString, size_t> linhas;
  for (const LinhaMovimentacao& p : produtos) {
    const QString chave = ChaveMovimento(f.agrupamento, p);
    auto it = linhas.constFind(chave);
    if (it == linhas.cend()) {
      it = linhas.insert(chave, res.resumo.size());
      LinhaMovimentacao nova = p;
      nova.qua.fill(Decimal()), nova.val.fill(Decimal());
      res.resumo.push_back(nova);
    }
    LinhaMovimentacao& l = res.resumo[*it];
    for (int t = 0; t < kTiposMovimento; ++t) {
      l.qua[t] += p.qua[t];
      // The purchase value shows what goods cost: only with the right.
      if (t != tmCompra || f.visValCus) l.val[t] += p.val[t];
    }
  }
  for (LinhaMovimentacao& l : res.resumo) l.estAnt = l.estEst - l.Liquido();
  const bool porDescricao = f.ordem == OrdemMovimento::Mercadoria;
  std::stable_sort(res.resumo.begin(), res.resumo.end(), [porDescricao](const auto& a, const auto& b) {
    return porDescricao ? a.mer < b.mer : a.codbar < b.codbar;
  });
}

// A sum of SqlSomaExata.
Decimal SomaExataEm(const ResultadoPg& r, int l, int c) { return Decimal::DeBruto(r.Inteiro(l, c)); }

// The summary alone: the item rows summed per product, one column per kind.
std::vector<LinhaMovimentacao> LerProdutosMovimentados(const FiltroMovimento& f,
                                                       const std::vector<TipoMovimento>& tipos) {
  ParametrosMovimento p;
  const QString uniao = SqlUniaoMovimentos(f, tipos, p, FormaMovimentos::Itens);
  QStringList somas;
  for (int t = 0; t < kTiposMovimento; ++t) somas << SqlSomaExata(QStringLiteral("qua"), QStringLiteral("tipo = %1").arg(t));
  for (int t = 0; t < kTiposMovimento; ++t)
    if (!ColunaValor(TipoMovimento(t)).isEmpty())
      somas << SqlSomaExata(QStringLiteral("val"), QStringLiteral("tipo = %1").arg(t));
  const QString sql =
      QStringLiteral("with %1, soma as (select codmer, min(tipo) as primeiro, %2 from mov group by codmer) "
                     "select mov.*, %3 from soma mov%4 order by mov.primeiro, mov.codmer")
          .arg(uniao, somas.join(QStringLiteral(", ")), QLatin1String(kColunasProdutoMov),
               QString::fromLatin1(kJuncoesProdutoMov).arg(p.Novo(LocalDoFiltro(f))));
  const ResultadoPg r = ExecutarMeu(sql, p.Valores());
  std::vector<LinhaMovimentacao> produtos;
  produtos.reserve(r.Linhas());
  const int colValores = 2 + kTiposMovimento, colProduto = int(somas.size()) + 2;
  for (int l = 0; l < r.Linhas(); ++l) {
    LinhaMovimentacao m = ProdutoMovimentado(r, l, colProduto, f.visValCus);
    for (int t = 0, v = colValores; t < kTiposMovimento; ++t) {
      m.qua[t] = SomaExataEm(r, l, 2 + t);
      if (!ColunaValor(TipoMovimento(t)).isEmpty()) m.val[t] = SomaExataEm(r, l, v++);
    }
    produtos.push_back(m);
  }
  return produtos;
}

// One item row with its document, as read.
struct DocumentoMovimentado {
  int codmer, tipo, cod, dia, codPedPro;
  Decimal qua, val;
  size_t produto;   // its index among the products read
};

// The summary key's group of each product (by index), numbered as the keys
// first come; chaves gets each group's key.
std::vector<int> GruposDosProdutos(const std::vector<LinhaMovimentacao>& produtos, AgrupamentoMovimento agrupamento,
                                   std::vector<QString>& chaves) {
  QHash<QString, int> grupos;
  std::vector<int> grupoDoProduto;
  grupoDoProduto.reserve(produtos.size());
  for (const LinhaMovimentacao& m : produtos) {
    const QString chave = ChaveMovimento(agrupamento, m);
    auto g = grupos.constFind(chave);
    if (g == grupos.cend()) g = grupos.insert(chave, int(chaves.size())), chaves.push_back(chave);
    grupoDoProduto.push_back(*g);
  }
  return grupoDoProduto;
}

// The detail rows from the documents in date order: a key's rows of one
// document and kind (adjacent, as a document has one date) become one
// row, dated by the document.  A row carries its key, not its products'
// texts: the report finds the key's summary row for those.
void MontarDetalhes(const std::vector<DocumentoMovimentado>& documentos, const std::vector<LinhaMovimentacao>& produtos,
                    AgrupamentoMovimento agrupamento, std::vector<DetalheMovimentacao>& detalhes) {
  std::vector<QString> chaves;   // by group
  const std::vector<int> grupoDoProduto = GruposDosProdutos(produtos, agrupamento, chaves);
  std::array<QString, kTiposMovimento> descricoes;
  for (int t = 0; t < kTiposMovimento; ++t) descricoes[t] = DescricaoMovimento(TipoMovimento(t));
  detalhes.reserve(documentos.size());
  const QDate origem(2000, 1, 1);
  std::vector<std::pair<int, size_t>> doDocumento;   // group and detail row of the document being read
  for (size_t i = 0; i < documentos.size(); ++i) {
    const DocumentoMovimentado& d = documentos[i];
    if (i == 0 || d.tipo != documentos[i - 1].tipo || d.cod != documentos[i - 1].cod) doDocumento.clear();
    const auto tipo = TipoMovimento(d.tipo);
    const int grupo = grupoDoProduto[d.produto];
    auto linha = std::find_if(doDocumento.begin(), doDocumento.end(), [grupo](const auto& g) { return g.first == grupo; });
    if (linha == doDocumento.end()) {
      DetalheMovimentacao& novo = detalhes.emplace_back();
      novo.chave = chaves[grupo], novo.desMov = descricoes[tipo], novo.codMov = d.cod, novo.dat = origem.addDays(d.dia);
      linha = doDocumento.insert(doDocumento.end(), {grupo, detalhes.size() - 1});
    }
    DetalheMovimentacao& det = detalhes[linha->second];
    (SinalMovimento(tipo) > 0 ? det.quaEnt : det.quaSai) += d.qua;
    if (tipo == tmRequisicaoSaida) det.obs = d.codPedPro ? QString::number(d.codPedPro) : QString();
  }
}

// The products of part 1 of the statement with details; porCodigo gets
// each one's index by its code.
std::vector<LinhaMovimentacao> ProdutosDaParte1(const ResultadoPg& r, bool visValCus, QHash<int, size_t>& porCodigo) {
  std::vector<LinhaMovimentacao> produtos;
  for (int l = 0; l < r.Linhas(); ++l)
    if (r.Inteiro(l, 0) == 1) {
      porCodigo.insert(InteiroEm(r, l, 1), produtos.size());
      produtos.push_back(ProdutoMovimentado(r, l, 8, visValCus));
      produtos.back().codmer = InteiroEm(r, l, 1);
    }
  return produtos;
}

std::vector<LinhaMovimentacao> NaOrdemEmQueMoveram(std::vector<LinhaMovimentacao> produtos,
                                                   const std::vector<int>& primeiro);

// With details: the item rows with their documents (part 0: dates as days
// from 2000-01-01, quantities and values in ten-thousandths, as the summary
// alone sums them), then the products that moved with their own columns
// (part 1).  Summing here rather than grouping in the statement spares the
// server a sort of every row; a key's rows of one document and kind become
// one detail row; the details go by date, kind, document.
std::vector<LinhaMovimentacao> LerDocumentosMovimentados(const FiltroMovimento& f,
                                                         const std::vector<TipoMovimento>& tipos,
                                                         ResultadoMovimentacao& res) {
  ParametrosMovimento p;
  const QString uniao = SqlUniaoMovimentos(f, tipos, p, FormaMovimentos::ItensComDocumento);
  const QString sql =
      QStringLiteral("with %1 select 0 as parte, mov.codmer, mov.tipo, mov.cod, mov.dat - date '2000-01-01', "
                     "round(mov.qua * 10000)::int8, round(mov.val * 10000)::int8, mov.codpedpro, null::text, null::text, "
                     "null::text, null::text, null::integer, null::text, null::text, null::numeric, null::numeric "
                     "from mov union all select 1, m.cod, null, null, null, null, null, null, %2 "
                     "from (select distinct codmer from mov) mov%3")
          .arg(uniao, QLatin1String(kColunasProdutoMov),
               QString::fromLatin1(kJuncoesProdutoMov).arg(p.Novo(LocalDoFiltro(f))));
  const ResultadoPg r = ExecutarMeu(sql, p.Valores());
  QHash<int, size_t> porCodigo;
  std::vector<LinhaMovimentacao> produtos = ProdutosDaParte1(r, f.visValCus, porCodigo);
  std::vector<DocumentoMovimentado> documentos;
  documentos.reserve(size_t(r.Linhas()));
  std::vector<int> primeiro(produtos.size(), kTiposMovimento);
  for (int l = 0; l < r.Linhas(); ++l) {
    if (r.Inteiro(l, 0) == 1) continue;
    const auto it = porCodigo.constFind(int(r.Inteiro(l, 1)));
    if (it == porCodigo.cend()) continue;   // the product no longer exists
    const DocumentoMovimentado& d = documentos.emplace_back(DocumentoMovimentado{
        int(r.Inteiro(l, 1)), int(r.Inteiro(l, 2)), int(r.Inteiro(l, 3)), int(r.Inteiro(l, 4)), int(r.Inteiro(l, 7)),
        SomaExataEm(r, l, 5), SomaExataEm(r, l, 6), *it});
    LinhaMovimentacao& m = produtos[d.produto];
    m.qua[d.tipo] += d.qua, m.val[d.tipo] += d.val;
    primeiro[d.produto] = std::min(primeiro[d.produto], d.tipo);
  }
  std::sort(documentos.begin(), documentos.end(), [](const DocumentoMovimentado& a, const DocumentoMovimentado& b) {
    return std::tie(a.dia, a.tipo, a.cod, a.codmer) < std::tie(b.dia, b.tipo, b.cod, b.codmer);
  });
  MontarDetalhes(documentos, produtos, f.agrupamento, res.detalhes);
  return NaOrdemEmQueMoveram(std::move(produtos), primeiro);
}

// The products in the order they first moved, by kind, then by code, as
// the summary alone has them.
std::vector<LinhaMovimentacao> NaOrdemEmQueMoveram(std::vector<LinhaMovimentacao> produtos,
                                                   const std::vector<int>& primeiro) {
  std::vector<size_t> ordem(produtos.size());
  for (size_t i = 0; i < ordem.size(); ++i) ordem[i] = i;
  std::sort(ordem.begin(), ordem.end(), [&](size_t a, size_t b) {
    return primeiro[a] != primeiro[b] ? primeiro[a] < primeiro[b] : produtos[a].codmer < produtos[b].codmer;
  });
  std::vector<LinhaMovimentacao> ordenados;
  ordenados.reserve(ordem.size());
  for (size_t i : ordem) ordenados.push_back(std::move(produtos[i]));
  return ordenados;
}

}  // namespace

QString DescricaoMovimento(TipoMovimento tipo) { return QString::fromUtf8(kDescricoesMovimento[tipo].descricao); }
QString ColunaQuantidade(TipoMovimento tipo) { return QString::fromLatin1(kDescricoesMovimento[tipo].quantidade); }
QString ColunaValor(TipoMovimento tipo) { return QString::fromLatin1(kDescricoesMovimento[tipo].valor); }
int SinalMovimento(TipoMovimento tipo) { return kDescricoesMovimento[tipo].sinal; }

Decimal LinhaMovimentacao::Liquido() const {
  Decimal liquido;
  for (int t = 0; t < kTiposMovimento; ++t) liquido += SinalMovimento(TipoMovimento(t)) > 0 ? qua[t] : -qua[t];
  return liquido;
}

Decimal ResultadoMovimentacao::Saldo(int codmer) const {
  for (const LinhaMovimentacao& l : resumo)
    if (l.codmer == codmer) return l.Liquido();
  return {};
}

QString ResultadoMovimentacao::Chave(const LinhaMovimentacao& l) const {
  if (campoAgrup == QLatin1String("CodBar")) return l.codbar;
  if (campoAgrup == QLatin1String("CodSecMer")) return QString::number(l.codSecMer);
  return QString::number(l.codmer);
}

std::vector<TipoMovimento> TiposLidos(const FiltroMovimento& f) {
  if (f.regraPartes == RegraPartesMovimento::Movimentacao && !f.clientes.empty()) return {tmVenda, tmTrocaDevolucao};
  std::vector<TipoMovimento> tipos;
  const bool producao = f.producao ? *f.producao && ExisteTabela(QStringLiteral("transfer")) : ProducaoInstalada();
  for (int t = 0; t < kTiposMovimento; ++t)
    if (t != tmProducao || producao) tipos.push_back(TipoMovimento(t));
  return tipos;
}

ResultadoMovimentacao CalcularMovimentacao(const FiltroMovimento& f) {
  ResultadoMovimentacao res;
  static const char* const kCampos[] = {"CodMer", "CodBar", "CodSecMer"};
  res.campoAgrup = QLatin1String(kCampos[int(f.agrupamento)]);
  res.ordem = f.ordem == OrdemMovimento::Mercadoria ? QStringLiteral("mer") : QStringLiteral("codbar");
  const std::vector<TipoMovimento> tipos = TiposLidos(f);
  res.producao = std::find(tipos.begin(), tipos.end(), tmProducao) != tipos.end();
  const std::vector<LinhaMovimentacao> produtos =
      f.detalhes ? LerDocumentosMovimentados(f, tipos, res) : LerProdutosMovimentados(f, tipos);
  AcumularResumo(res, produtos, f);
  return res;
}

ResultadoPg LerMovimentosDoTipo(const FiltroMovimento& f, TipoMovimento tipo) {
  ParametrosMovimento p;
  const QString uniao = SqlUniaoMovimentos(f, {tipo}, p, FormaMovimentos::PorDocumento);
  const QString sql = QStringLiteral("with %1 select mov.codmer, m.codbar, m.mer, m.codtam, m.codpad, "
                                     "p.padmer as cor, mov.qua, mov.val, m.codsecmer, s.secmer, mov.cod, mov.dat "
                                     "from mov%2 order by mov.dat, mov.cod, mov.codmer")
                          .arg(uniao, QString::fromLatin1(kJuncoesProdutoMov).arg(p.Novo(LocalDoFiltro(f))));
  return ExecutarMeu(sql, p.Valores());
}
