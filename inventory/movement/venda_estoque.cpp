#include "inventory/movement/venda_estoque.h"

#include <QSet>

#include "business/sql_meu.h"
#include "foundation/geral/banco.h"
#include "inventory/movement/movimentacao_sql.h"
#include "sales/documents/motor_consignado.h"

namespace {

// The sales the filter chooses: their own conditions, and one item of a
// chosen product when products are filtered.
QString SqlPedidosVendaEstoque(const FiltroMovimento& f, ParametrosMovimento& p) {
  QStringList c;
  if (f.inicial.isValid() && f.final.isValid())
    c << QStringLiteral("h.dat between %1::date and %2::date").arg(p.Novo(f.inicial), p.Novo(f.final));
  const auto lista = [&](const char* campo, const std::vector<int>& codigos) {
    if (!codigos.empty())
      c << QStringLiteral("%1 = any(%2::integer[])")
               .arg(QLatin1String(campo), p.Novo(VetorPg(QList<int>(codigos.begin(), codigos.end()))));
  };
  lista("h.codcat", f.categorias), lista("h.codcli", f.clientes), lista("h.codven", f.vendedores);
  const QString produtos = SqlProdutosDoFiltro(f, p);
  if (!produtos.isEmpty())
    c << QStringLiteral("exists (select 1 from itepedsa i where i.codped = h.cod and i.codmer in (%1))").arg(produtos);
  return QStringLiteral("select h.cod from pedsai h") +
         (c.isEmpty() ? QString() : QStringLiteral(" where ") + c.join(QStringLiteral(" and ")));
}

// The stock rows of the location, of the filtered products when products
// are filtered.
QString SqlEstoquesVendaEstoque(const FiltroMovimento& f, ParametrosMovimento& p) {
  const QString produtos = SqlProdutosDoFiltro(f, p);
  return QStringLiteral("from iteest e where e.codest = %1::integer%2")
      .arg(p.Novo(LocalDoFiltro(f)), produtos.isEmpty() ? QString() : QStringLiteral(" and e.codmer in (%1)").arg(produtos));
}

Decimal ConsignadoPendenteVendaEstoque(const FiltroMovimento& f) {
  ParametrosMovimento p;
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select distinct e.codmer ") + SqlEstoquesVendaEstoque(f, p), p.Valores());
  QSet<int> produtos;
  for (int l = 0; l < r.Linhas(); ++l) produtos.insert(InteiroEm(r, l, 0));
  MotorConsignado consignado;
  consignado.VenCon = true;
  QStringList categorias;
  for (int c : f.categorias) categorias << QString::number(c);
  consignado.eCodCat = categorias.join(u',');
  consignado.Consultar();
  Decimal soma;
  for (const ProdutoConsignado& c : consignado.cIteCon)
    if (produtos.contains(c.codmer)) soma += c.QuaVen();
  return soma;
}

}  // namespace

Decimal ResumoVendaEstoque::Liquido() const {
  Decimal liquido;
  for (int t = 0; t < kTiposMovimento; ++t) liquido += SinalMovimento(TipoMovimento(t)) > 0 ? qua[t] : -qua[t];
  return liquido;
}

Decimal ArredondarParMovimento(const Decimal& q) {
  const std::int64_t bruto = q.Bruto(), escala = Decimal::Escala;
  std::int64_t inteiro = bruto / escala, resto = bruto % escala;
  if (resto < 0) resto = -resto;
  const int sinal = bruto < 0 ? -1 : 1;
  if (2 * resto > escala || (2 * resto == escala && inteiro % 2 != 0)) inteiro += sinal;
  return Decimal(int(inteiro));
}

ResumoVendaEstoque ResumirVendaEstoque(const FiltroMovimento& filtro, bool somarConsignado) {
  FiltroMovimento f = filtro;
  f.agrupamento = AgrupamentoMovimento::Produto, f.detalhes = false, f.visValCus = true;
  ResumoVendaEstoque r;
  for (const LinhaMovimentacao& l : CalcularMovimentacao(f).resumo) {
    r.movimentou = true;
    for (int t = 0; t < kTiposMovimento; ++t) r.qua[t] += ArredondarParMovimento(l.qua[t]), r.val[t] += l.val[t];
  }
  ParametrosMovimento p;
  const ResultadoPg e = ExecutarMeu(QStringLiteral("select coalesce(sum(e.estest), 0) ") + SqlEstoquesVendaEstoque(f, p),
                                    p.Valores());
  r.estoqueAtual = DecimalEm(e, 0, 0);
  r.estoqueAnterior = r.estoqueAtual - r.Liquido();
  if (somarConsignado) {
    r.consignado = ConsignadoPendenteVendaEstoque(f);
    r.estoqueAtual += r.consignado, r.estoqueAnterior += r.consignado;
  }
  return r;
}

std::vector<VendaVendedor> VendasPorVendedor(const FiltroMovimento& f) {
  ParametrosMovimento p;
  const QString pedidos = SqlPedidosVendaEstoque(f, p);
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select p.codven, max(v.ven), sum(p.valbru), sum(p.valliq) from pedsai p "
                     "left join vendedor v on v.cod = p.codven where p.cod in (%1) group by p.codven order by p.codven")
          .arg(pedidos),
      p.Valores());
  std::vector<VendaVendedor> vendas;
  for (int l = 0; l < r.Linhas(); ++l)
    vendas.push_back({InteiroEm(r, l, 0), TextoEm(r, l, 1), DecimalEm(r, l, 2), DecimalEm(r, l, 3)});
  return vendas;
}

VendasFormaPagamento VendasPorFormaPagamento(const FiltroMovimento& f) {
  VendasFormaPagamento v;
  if (!ExisteTabela(QStringLiteral("receber")) || !ExisteTabela(QStringLiteral("chrec"))) return v;
  ParametrosMovimento p;
  const QString pedidos = SqlPedidosVendaEstoque(f, p);
  // One row per instalment or cheque of the chosen sales, sale by sale,
  // cheques by their date.
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select rc.codped, pr.codforpag, pr.vlrpag, c.cod, c.codban, c.datpre, c.vlr, h.dat "
                     "from receber rc join pedsai h on h.cod = rc.codped join parrec pr on pr.codrec = rc.cod "
                     "left join chxrec x on x.codparrec = pr.cod and pr.codforpag = 1 "
                     "left join chrec c on c.cod = x.codchrec "
                     "where rc.codped in (%1) order by rc.codped, c.datpre, c.cod, pr.cod")
          .arg(pedidos),
      p.Valores());
  QSet<int> cheques;
  for (int l = 0; l < r.Linhas(); ++l) {
    const int forma = r.Nulo(l, 1) ? 0 : InteiroEm(r, l, 1);
    if (forma == 1) {
      if (r.Nulo(l, 3)) continue;
      // A cheque paying several sales counts once, for the first of them.
      const int cheque = InteiroEm(r, l, 3);
      if (cheques.contains(cheque)) continue;
      cheques.insert(cheque);
      const Decimal valor = DecimalEm(r, l, 6);
      const QDate datPre = QDate::fromString(TextoEm(r, l, 5), Qt::ISODate);
      const QDate datVenda = QDate::fromString(TextoEm(r, l, 7), Qt::ISODate);
      if (InteiroEm(r, l, 4) >= 990) v.cartao += valor;
      else if (!datPre.isValid() || datVenda >= datPre) v.chequeVista += valor;
      else v.chequePrazo += valor;
    } else if (forma == 0) {
      v.aReceber += DecimalEm(r, l, 2);
    } else {
      v.dinheiro += DecimalEm(r, l, 2);
    }
  }
  return v;
}
