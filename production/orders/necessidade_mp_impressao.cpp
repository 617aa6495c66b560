// The need report of the raw materials: the page heading with the filters,
// two lines per material to buy, the totals.
#include "production/orders/necessidade_mp.h"

#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"
#include "sales/order/itementry/formato_item.h"

namespace {

constexpr int kColunasNecessidadeMP = 150;
// The five figures, twelve positions each with a blank between them.
constexpr int kColunasValoresMP[] = {1, 14, 27, 40, 53};

void ImprimirValoresMP(tRelSof1& r, int linha, const Decimal (&valores)[5]) {
  for (int i = 0; i < 5; ++i)
    r.ImprimeTexto(kColunasValoresMP[i], linha, FormatarValorItem(QStringLiteral("%12n"), valores[i]));
}

void CabecalhoNecessidadeMPTexto(tRelSof1& r, const CabecalhoNecessidadeMP& c) {
  int& linha = r.texto.LinhaAtualTexto;
  linha = ImprimirCabecalhoTexto(r, c.Titulo, 111, 126);
  r.ImprimeTexto(1, ++linha, QString(kColunasNecessidadeMP, u'-'));
  r.ImprimeTexto(1, ++linha, c.Origem == OrigemDemanda::Pedido ? QStringLiteral("Pedido/Venda......: Pedido")
                                                             : QStringLiteral("Pedido/Venda: Venda"));
  if (!c.Referencia.trimmed().isEmpty())
    r.ImprimeTexto(1, ++linha, QStringLiteral("Referencia........: ") + c.Referencia + QStringLiteral(" - ") + c.NomeReferencia);
  if (!c.CodVen.trimmed().isEmpty())
    r.ImprimeTexto(1, ++linha, QStringLiteral("Vendedor..........: ") + c.CodVen + u' ' + c.Ven);
  r.ImprimeTexto(1, ++linha, c.PedidosEmAberto ? QStringLiteral("Pedidos em Aberto.: SIM") : QStringLiteral("Pedidos em Aberto.: NÃO"));
  r.ImprimeTexto(1, ++linha,
                 c.ExibirNecessidade ? QStringLiteral("Exibir Necessidade: SIM") : QStringLiteral("Exibir Necessidade: NÃO"));
  r.ImprimeTexto(1, ++linha, QString(kColunasNecessidadeMP, u'='));
  r.ImprimeTexto(1, ++linha, QStringLiteral("Referência"));
  r.ImprimeTexto(15, linha, QStringLiteral("Matéria-Prima"));
  ++linha;
  const char* titulos[] = {"Quant.", "Estoque", "Ord. Compra", "Saldo", "Novas"};
  for (int i = 0; i < 5; ++i)
    r.ImprimeTexto(kColunasValoresMP[i], linha, QString::fromUtf8(titulos[i]).rightJustified(12));
  r.ImprimeTexto(1, ++linha, QString(kColunasNecessidadeMP, u'-'));
}

}  // namespace

void ImprimirNecessidadeMP(tRelSof1& r, const CabecalhoNecessidadeMP& c, const std::vector<LinhaNecessidadeMP>& linhas) {
  IniciarRelatorioTexto(r, 8, kColunasNecessidadeMP, nullptr);
  CabecalhoNecessidadeMPTexto(r, c);
  int& linha = r.texto.LinhaAtualTexto;
  Decimal totais[5];
  std::vector<const LinhaNecessidadeMP*> aComprar;
  for (const LinhaNecessidadeMP& l : linhas)
    if (l.EstNov > Decimal()) aComprar.push_back(&l);
  for (size_t i = 0; i < aComprar.size(); ++i) {
    const LinhaNecessidadeMP& l = *aComprar[i];
    r.ImprimeTexto(1, ++linha, l.CodBar);
    r.ImprimeTexto(15, linha, l.Mer);
    const Decimal valores[5] = {l.Qua, l.EstEst, l.QuaOrdCom, l.EstSal, l.EstNov};
    ImprimirValoresMP(r, ++linha, valores);
    for (int v = 0; v < 5; ++v) totais[v] += valores[v];
    if ((r.texto.EjetarPagina || !r.SeCabe(4)) && i + 1 < aComprar.size()) {
      r.EjectTexto();
      CabecalhoNecessidadeMPTexto(r, c);
    }
  }
  linha += 2;
  r.ImprimeTexto(1, linha, QStringLiteral("Totais:"));
  ImprimirValoresMP(r, ++linha, totais);
  r.finalizar(true);
}
