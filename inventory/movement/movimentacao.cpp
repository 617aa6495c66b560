#include "inventory/movement/movimentacao.h"

#include <QHash>
#include <algorithm>

#include "business/sql_meu.h"
#include "foundation/geral/banco.h"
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

// The summary alone: the statement sums each product's kinds.
std::vector<LinhaMovimentacao> LerProdutosMovimentados(const FiltroMovimento& f,
                                                       const std::vector<TipoMovimento>& tipos) {
  ParametrosMovimento p;
  const QString uniao = SqlUniaoMovimentos(f, tipos, p);
  QStringList somas;
  for (int t = 0; t < kTiposMovimento; ++t)
    somas << QStringLiteral("sum(qua) filter (where tipo = %1)").arg(t);
  for (int t = 0; t < kTiposMovimento; ++t)
    somas << QStringLiteral("sum(val) filter (where tipo = %1)").arg(t);
  const QString sql =
      QStringLiteral("with mov as (%1), soma as (select codmer, min(tipo) as primeiro, %2 from mov group by codmer) "
                     "select mov.*, %3 from soma mov%4 order by mov.primeiro, mov.codmer")
          .arg(uniao, somas.join(QStringLiteral(", ")), QLatin1String(kColunasProdutoMov),
               QString::fromLatin1(kJuncoesProdutoMov).arg(p.Novo(LocalDoFiltro(f))));
  const ResultadoPg r = ExecutarMeu(sql, p.Valores());
  std::vector<LinhaMovimentacao> produtos;
  produtos.reserve(r.Linhas());
  const int colProduto = 2 + 2 * kTiposMovimento;
  for (int l = 0; l < r.Linhas(); ++l) {
    LinhaMovimentacao m = ProdutoMovimentado(r, l, colProduto, f.visValCus);
    for (int t = 0; t < kTiposMovimento; ++t) m.qua[t] = DecimalEm(r, l, 2 + t), m.val[t] = DecimalEm(r, l, 2 + kTiposMovimento + t);
    produtos.push_back(m);
  }
  return produtos;
}

// With details: one row per document and product; a key's detail rows
// of one document and kind become one.
std::vector<LinhaMovimentacao> LerDocumentosMovimentados(const FiltroMovimento& f,
                                                         const std::vector<TipoMovimento>& tipos,
                                                         ResultadoMovimentacao& res) {
  ParametrosMovimento p;
  const QString uniao = SqlUniaoMovimentos(f, tipos, p);
  const QString sql = QStringLiteral("with mov as (%1) select mov.codmer, mov.tipo, mov.cod, mov.dat, mov.qua, mov.val, "
                                     "mov.codpedpro, %2 from mov%3 order by mov.tipo, mov.cod, mov.codmer")
                          .arg(uniao, QLatin1String(kColunasProdutoMov),
                               QString::fromLatin1(kJuncoesProdutoMov).arg(p.Novo(LocalDoFiltro(f))));
  const ResultadoPg r = ExecutarMeu(sql, p.Valores());
  std::vector<LinhaMovimentacao> produtos;
  QHash<int, size_t> porCodigo;
  QHash<QString, size_t> detalhes;
  for (int l = 0; l < r.Linhas(); ++l) {
    const int codmer = InteiroEm(r, l, 0);
    auto it = porCodigo.constFind(codmer);
    if (it == porCodigo.cend()) {
      it = porCodigo.insert(codmer, produtos.size());
      produtos.push_back(ProdutoMovimentado(r, l, 7, f.visValCus));
    }
    LinhaMovimentacao& m = produtos[*it];
    const auto tipo = TipoMovimento(InteiroEm(r, l, 1));
    const Decimal qua = DecimalEm(r, l, 4);
    m.qua[tipo] += qua, m.val[tipo] += DecimalEm(r, l, 5);
    const QString chave = ChaveMovimento(f.agrupamento, m);
    const int codMov = InteiroEm(r, l, 2);
    const QString idDetalhe = chave + u'\x1f' + QString::number(codMov) + u'\x1f' + QString::number(tipo);
    auto d = detalhes.constFind(idDetalhe);
    if (d == detalhes.cend()) {
      d = detalhes.insert(idDetalhe, res.detalhes.size());
      DetalheMovimentacao novo;
      novo.chave = chave, novo.desMov = DescricaoMovimento(tipo), novo.codMov = codMov;
      res.detalhes.push_back(novo);
    }
    DetalheMovimentacao& det = res.detalhes[*d];
    det.codMer = m.codmer, det.codBar = m.codbar, det.codPad = m.codpad, det.codTam = m.codtam;
    det.codSecMer = m.codSecMer;
    det.dat = QDate::fromString(TextoEm(r, l, 3), Qt::ISODate);
    (SinalMovimento(tipo) > 0 ? det.quaEnt : det.quaSai) += qua;
    if (tipo == tmRequisicaoSaida) det.obs = TextoEm(r, l, 6);
  }
  std::stable_sort(res.detalhes.begin(), res.detalhes.end(),
                   [](const DetalheMovimentacao& a, const DetalheMovimentacao& b) { return a.dat < b.dat; });
  return produtos;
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
  const bool producao = f.producao.value_or(RegCli.Cadastro[EmpresaAtual].Producao) && ExisteTabela(QStringLiteral("transfer"));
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
  const QString uniao = SqlUniaoMovimentos(f, {tipo}, p);
  const QString sql = QStringLiteral("with mov as (%1) select mov.codmer, m.codbar, m.mer, m.codtam, m.codpad, "
                                     "p.padmer as cor, mov.qua, mov.val, m.codsecmer, s.secmer, mov.cod, mov.dat "
                                     "from mov%2 order by mov.dat, mov.cod, mov.codmer")
                          .arg(uniao, QString::fromLatin1(kJuncoesProdutoMov).arg(p.Novo(LocalDoFiltro(f))));
  return ExecutarMeu(sql, p.Valores());
}
