// "Movimentação das OPs": every item of the chosen orders' transfers, one
// line each (operation, cells, product, pieces, day, size), and under each
// order its sale or customer order with the customer.
#include "business/sql_meu.h"
#include "production/planning/impressao_situacao.h"
#include "production/planning/relatorios_situacao.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"

namespace {

// The filter's conditions, values bound.
QString CondicoesMovimentacao(const FiltroSituacao& f, QVariantList& valores) {
  QStringList c;
  const auto inteiro = [&](const std::optional<int>& v, const char* campo, const char* operador = "=") {
    if (!v) return;
    valores << *v;
    c << QLatin1String(campo) + QLatin1String(operador) + u'$' + QString::number(valores.size());
  };
  inteiro(f.ordemInicial, "transfer.codpedpro", ">=");
  inteiro(f.ordemFinal, "transfer.codpedpro", "<=");
  inteiro(f.pedido, "transfer.codpedsai");
  inteiro(f.categoria, "transfer.codcat");
  if (!f.referencia.isEmpty()) {
    valores << f.referencia;
    c << QStringLiteral("mercador.codbar=$") + QString::number(valores.size());
  }
  inteiro(f.secao, "mercador.codsecmer");
  inteiro(f.subSecao, "mercador.codsubsecmer");
  inteiro(f.marca, "mercador.codmar");
  if (f.comColecao) inteiro(f.colecao, "mercador.codcolmer");
  inteiro(f.cliente, "cliente.cod");
  if (f.status == 0) c << QStringLiteral("transfer.sta=0");
  if (f.status == 1) c << QStringLiteral("transfer.sta=3");
  return c.isEmpty() ? QString() : QStringLiteral("where ") + c.join(QStringLiteral(" and "));
}

ResultadoPg LerMovimentos(const FiltroSituacao& f) {
  QVariantList valores;
  const QString onde = CondicoesMovimentacao(f, valores);
  // The order table is one of two fixed names, never typed text.
  const QString tabelaPedidos = f.pedidoDeVenda ? QStringLiteral("pedsai") : QStringLiteral("ped");
  return ExecutarMeu(
      QStringLiteral("select coalesce(transfer.codpedsai, 0), transfer.codpedpro, transfer.codcelori, "
                     "coalesce(cencus.cencus, ''), transfer.codceldes, coalesce(cc.cencus, ''), "
                     "coalesce(opepro.opepro, ''), transfer.dat, coalesce(mercador.codbar, ''), "
                     "coalesce(mercador.mer, ''), coalesce(itetra.qua, 0)::float8, coalesce(mercador.codtam, ''), "
                     "cliente.cod, coalesce(cliente.raz, ''), coalesce(cliente.fan, '') "
                     "from itetra left join transfer on transfer.cod = itetra.codtra "
                     "left join opepro on opepro.cod = transfer.codetades "
                     "left join mercador on mercador.cod = itetra.codmer "
                     "left join cencus on cencus.cod = transfer.codcelori "
                     "left join cencus cc on cc.cod = transfer.codceldes "
                     "left join %1 venda on venda.cod = transfer.codpedsai "
                     "left join cliente on cliente.cod = venda.codcli %2 "
                     "order by transfer.codpedpro, transfer.dat, transfer.codcelori, mercador.codbar, itetra.cod")
          .arg(tabelaPedidos, onde),
      valores);
}

QString CodigoENome(const ResultadoPg& r, int l, int cod, int nome) {
  return (r.Nulo(l, cod) ? QString() : TextoEm(r, l, cod)) + u'-' + TextoEm(r, l, nome).trimmed();
}

}  // namespace

void ImprimirMovimentacao(tRelSof1& r, const OpcoesMovimentacao& o) {
  const ResultadoPg m = LerMovimentos(o.filtro);
  IniciarRelatorioTexto(r, 8, 0, nullptr);
  r.texto.ColunaSeguinteTexto = 1;
  const TitulosColunas titulos{{1, QStringLiteral("OP")},       {9, QStringLiteral("Operação")},
                               {27, QStringLiteral("Origem")},  {47, QStringLiteral("Destino")},
                               {67, QStringLiteral("Produto")}, {98, QStringLiteral("       Qua")},
                               {110, QStringLiteral("Data Mov.")}, {120, QStringLiteral("Tamanho")}};
  const ModeloCabecalho modelo = ModeloDoCabecalho(ImpressaoAcompanhamento::Movimentacao, o.legenda);
  ImprimirCabecalhoAcompanhamento(r, modelo, o.filtros, titulos);
  int& linha = r.texto.LinhaAtualTexto;
  for (int l = 0; l < m.Linhas(); ++l) {
    if (r.texto.EjetarPagina) {
      r.EjectTexto();
      ImprimirCabecalhoAcompanhamento(r, modelo, o.filtros, titulos);
    }
    ++linha;
    r.ImprimeTexto(1, linha, TextoEm(m, l, 1));
    r.ImprimeTexto(9, linha, TextoEm(m, l, 6).trimmed().left(17));
    r.ImprimeTexto(27, linha, CodigoENome(m, l, 2, 3).left(19));
    r.ImprimeTexto(47, linha, CodigoENome(m, l, 4, 5).left(19));
    r.ImprimeTexto(67, linha, (TextoEm(m, l, 8).trimmed() + u'-' + TextoEm(m, l, 9).trimmed()).left(30));
    r.ImprimeTexto(98, linha, QString::asprintf("%10.0f", TextoEm(m, l, 10).toDouble()));
    r.ImprimeTexto(110, linha, QDate::fromString(TextoEm(m, l, 7), Qt::ISODate).toString(QStringLiteral("dd/MM")));
    r.ImprimeTexto(123, linha, TextoEm(m, l, 11).trimmed());
    const bool ultimaDaOrdem = l + 1 >= m.Linhas() || TextoEm(m, l + 1, 1) != TextoEm(m, l, 1);
    const int venda = InteiroEm(m, l, 0);
    if (!ultimaDaOrdem || venda == 0) continue;
    linha += 2;
    r.ImprimeTexto(1, linha, o.filtro.pedidoDeVenda ? QStringLiteral("Venda: ") : QStringLiteral("Pedido: "));
    r.ImprimeTexto(9, linha, QString::number(venda));
    r.ImprimeTexto(27, linha, QStringLiteral("Cliente: "));
    if (!m.Nulo(l, 12))
      r.ImprimeTexto(36, linha, TextoEm(m, l, 12) + u'-' + TextoEm(m, l, o.razaoSocial ? 13 : 14).trimmed());
  }
  r.finalizar(true);
}
