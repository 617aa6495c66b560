#include <QHash>
#include <QList>

#include "business/sql_meu.h"
#include "fiscal/sped/formato_sped.h"
#include "fiscal/sped/icmsipi/blocos_efd_icmipi.h"
#include "fiscal/sped/icmsipi/estado_efd_icmipi.h"
#include "fiscal/sped/icmsipi/parametros_efd_icmipi.h"
#include "fiscal/sped/icmsipi/selecao_efd_icmipi.h"
#include "fiscal/sped/icmsipi/tipo_item_efd_icmipi.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/producao_instalada.h"
#include "inventory/movement/estoque_na_data.h"

namespace {
const QString kProduzidoEfdK = QStringLiteral("04");
const QString kForaDoEstoqueEfdK = QStringLiteral("99");

// The quantity each product's first production transfer of the period
// (in date order) moved, by product.  A company without the production
// module has no transfers, nor their tables.
QHash<int, Decimal> TransferenciasEfdK(const ParametrosEfdIcmIpi& p, const std::vector<int>& produtos) {
  if (!ProducaoInstalada()) return {};
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select mercador.cod as codmer, transfer.cod, transfer.dat, max(mercador.codbar) as codbar, "
                     "sum(itetra.qua) as quatra, sum(itetra.val * itetra.qua) as valtra from itetra "
                     "join transfer on transfer.cod = itetra.codtra join mercador on mercador.cod = itetra.codmer "
                     "where transfer.dat between $1 and $2 and mercador.cod = any($3::integer[]) "
                     "group by mercador.cod, transfer.cod, transfer.dat "
                     "order by mercador.cod, transfer.dat, transfer.cod"),
      {p.inicio, p.fim, VetorPg(QList<int>(produtos.begin(), produtos.end()))});
  QHash<int, Decimal> quantidades;
  for (int l = 0; l < r.Linhas(); ++l) {
    const int produto = InteiroEm(r, l, 0);
    if (!quantidades.contains(produto)) quantidades.insert(produto, DecimalEm(r, l, 4));
  }
  return quantidades;
}

// K200: the stock at the end of the period of every product bought from
// third parties that is kept in stock, read for all of them in one call.
void EscreverK200(EstadoEfdIcmIpi& e, const ParametrosEfdIcmIpi& p, const std::vector<int>& produtos,
                  const QHash<int, QString>& tipos) {
  std::vector<int> estocados;
  for (int produto : produtos)
    if (TipoItemDe(tipos, produto) != kForaDoEstoqueEfdK) estocados.push_back(produto);
  if (estocados.empty()) return;
  const std::map<int, Decimal> estoque = EstoqueNaData(p.fim, estocados);
  for (int produto : estocados) {
    e.ultimoProduto = produto;
    e.arquivo.Linha(QStringLiteral("K200"), {DataSped(p.fim), QString::number(produto),
                                             NumeroSpedCurto(estoque.at(produto)), QStringLiteral("0"), QString()});
  }
}

// K230: the products of type 04 bought from third parties that a
// production transfer of the period moved.
void EscreverK230(EstadoEfdIcmIpi& e, const ParametrosEfdIcmIpi& p, const std::vector<int>& produtos,
                  const QHash<int, QString>& tipos) {
  std::vector<int> produzidos;
  for (int produto : produtos)
    if (TipoItemDe(tipos, produto) == kProduzidoEfdK) produzidos.push_back(produto);
  if (produzidos.empty()) return;
  const QHash<int, Decimal> transferidos = TransferenciasEfdK(p, produzidos);
  for (int produto : produzidos) {
    if (!transferidos.contains(produto)) continue;
    e.ultimoProduto = produto;
    e.arquivo.Linha(QStringLiteral("K230"), {QString(), QString(), QString(), QString::number(produto),
                                             NumeroSpedCurto(transferidos.value(produto))});
  }
}
}  // namespace

void BlocoKIcmIpi(EstadoEfdIcmIpi& e, const ParametrosEfdIcmIpi& p, SelecaoEfdIcmIpi& selecao) {
  e.arquivo.Linha(QStringLiteral("K001"), {QStringLiteral("0")});
  e.arquivo.Linha(QStringLiteral("K100"), {DataSped(p.inicio), DataSped(p.fim)});
  e.Passo(QStringLiteral("Gerando dados de produto"));
  const std::vector<int> produtos = selecao.ProdutosDeEntradasDeTerceiros();
  if (!produtos.empty()) {
    const QHash<int, QString> tipos = TiposItemEfd(produtos);
    EscreverK200(e, p, produtos, tipos);
    e.Passo(QStringLiteral("Gerando dados de itens produzidos"));
    EscreverK230(e, p, produtos, tipos);
  }
  e.arquivo.Linha(QStringLiteral("K990"), {QString::number(e.arquivo.LinhasBloco(u'K') + 1)});
}
