#include "shell/romaneio_texto.h"

#include <QIODevice>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "business/sql_meu.h"
#include "foundation/impressao/impressoras.h"
#include "foundation/impressao/posicao.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/texto/formato_n.h"
#include "reports/engine/saidas.h"
#include "shell/utilitarios_menu.h"

namespace {

struct ItemRomaneio {
  QString referencia;
  QString descricao;
  Decimal quantidade;
  Decimal valor;
};

struct PedidoRomaneio {
  int codigo = 0;
  int cliente = 0;
  QString razao;
  QString vendedor;
};

const QString CondensadoRomaneio = QString(QChar(14));
const QString ExpandidoRomaneio = QString(QChar(18));

std::vector<ItemRomaneio> ItensRomaneio(const QString& romaneio) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(mercador.codbar, ''), max(coalesce(mercador.mer, '')), sum(coalesce(itepedsa.quaven, 0)), "
                     "sum(coalesce(itepedsa.quaven, 0) * coalesce(itepedsa.valven, 0)) "
                     "from itepedsa join pedsai on pedsai.cod = itepedsa.codped "
                     "join mercador on mercador.cod = itepedsa.codmer "
                     "where upper(trim(pedsai.rom)) = upper(trim($1)) "
                     "group by coalesce(mercador.codbar, '') order by coalesce(mercador.codbar, '')"),
      {romaneio});
  std::vector<ItemRomaneio> itens;
  for (int i = 0; i < r.Linhas(); ++i)
    itens.push_back({TextoEm(r, i, 0), TextoEm(r, i, 1), DecimalEm(r, i, 2), DecimalEm(r, i, 3)});
  return itens;
}

std::vector<PedidoRomaneio> PedidosRomaneio(const QString& romaneio) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select pedsai.cod, coalesce(pedsai.codcli, 0), coalesce(cliente.raz, ''), coalesce(vendedor.ven, '') "
                     "from pedsai left join cliente on cliente.cod = pedsai.codcli "
                     "left join vendedor on vendedor.cod = pedsai.codven "
                     "where upper(trim(pedsai.rom)) = upper(trim($1)) order by pedsai.cod"),
      {romaneio});
  std::vector<PedidoRomaneio> pedidos;
  for (int i = 0; i < r.Linhas(); ++i)
    pedidos.push_back({InteiroEm(r, i, 0), InteiroEm(r, i, 1), TextoEm(r, i, 2), TextoEm(r, i, 3)});
  return pedidos;
}

QString QuantidadeRomaneio(Decimal q) { return QStringLiteral("    ") + FormatoN(q.ParaDouble(), 10); }

QString DataRomaneio() { return Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy")); }

int ProximaLinhaRomaneio() { return LinhaImpressao + 1; }

void SubtotalRomaneio(Decimal subtotal, QIODevice& s) {
  const int linha = ProximaLinhaRomaneio();
  EscreverNaPosicao(1, linha, CondensadoRomaneio + QStringLiteral("SubTotal:"), s);
  EscreverNaPosicao(26, linha, QuantidadeRomaneio(subtotal), s);
}

// The first two characters of the reference; a list that begins with a
// numeric reference is one group.
QString GrupoRomaneio(const QString& referencia, bool umGrupo) { return umGrupo ? QString() : referencia.left(2); }

void EncerrarImpressoraRomaneio(QIODevice& s) {
  s.write(QByteArray("\x1b" "3", 2) + QByteArray(1, '\0'));
  SaltarPagina(s);
  s.write(QByteArray("\x1b@"));
}

QString PrimeiroNome(const QString& nome) { return nome.trimmed().section(QLatin1Char(' '), 0, 0); }

void CabecalhoDespesas(const QString& romaneio, QIODevice& s) {
  EscreverNaPosicao(1, 1, ExpandidoRomaneio + QStringLiteral("Relatório de Despesas"), s);
  EscreverNaPosicao(70, LinhaImpressao, DataRomaneio(), s);
  EscreverNaPosicao(1, ProximaLinhaRomaneio(), QStringLiteral("Romaneio: ") + romaneio, s);
  EscreverNaPosicao(1, ProximaLinhaRomaneio(), QString(79, QLatin1Char('-')), s);
}

void FolhaDespesas(const std::vector<PedidoRomaneio>& pedidos, QIODevice& s) {
  QStringList vendedores;
  for (const PedidoRomaneio& p : pedidos)
    if (!vendedores.contains(PrimeiroNome(p.vendedor))) vendedores << PrimeiroNome(p.vendedor);
  EscreverNaPosicao(1, ProximaLinhaRomaneio(), QStringLiteral("Vendedores: ") + vendedores.join(QStringLiteral(", ")), s);
  EscreverNaPosicao(1, ProximaLinhaRomaneio() + 1, QStringLiteral("Motorista: ______________________________"), s);
  EscreverNaPosicao(50, LinhaImpressao,
                    QStringLiteral("Total de Entregas: ") + QString::number(pedidos.size()) + QStringLiteral(" |____"), s);
  const char* const linhas[] = {
      "Placa: __________",
      "Saída: ____/____/________ ____:____    Chegada: ____/____/________ ____:____",
      "Km Saída: __________   Km Chegada: __________   Km Rodados: __________",
      "Cobranças:      __________________",
      "Dinheiro:       __________________",
      "Cheques:        __________________",
      "Diesel:         __________________",
      "Pedágios:       __________________",
      "Carregadores:   __________________",
      "Diárias:        __________________",
      "Outras Despesas:__________________",
      "Total:          __________________",
      "Obs: ________________________________________________________________________",
      "Transportadoras",
  };
  for (const char* l : linhas) EscreverNaPosicao(1, ProximaLinhaRomaneio() + 1, QString::fromUtf8(l), s);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 2; ++j)
      EscreverNaPosicao(1, ProximaLinhaRomaneio(), QStringLiteral("Venda:______Transp:_______________________Cotação:_______ Vlr Frete:__________"), s);
  SaltarPagina(s);
}

// The current printer's raw destination ("prn").
void ImprimirRomaneio(const std::function<void(const QString&, QIODevice&)>& escrever) {
  int codigo = 0;
  QString romaneio;
  PerguntarValor(QStringLiteral("Romaneio a Imprimir"), QStringLiteral("Romaneio:"), QString(), 0, codigo, romaneio);
  if (codigo != 1) return;
  const QString impressora =
      ImpressoraAtual().nome.isEmpty() ? SistemaImpressaoAtual().ImpressoraPadrao() : ImpressoraAtual().nome;
  const std::unique_ptr<SaidaTexto> saida = AbrirSaidaTexto(RetornaCaminhoImpressora(impressora, false));
  ReiniciarPosicaoImpressao();
  escrever(romaneio, saida->Dispositivo());
  saida->Fechar();
}

}  // namespace

void EscreverListaRomaneio(const QString& romaneio, QIODevice& s) {
  EscreverNaPosicao(1, 1, ExpandidoRomaneio + QStringLiteral("Relatorio de mercadorias do romaneio: ") + romaneio, s);
  EscreverNaPosicao(70, 1, DataRomaneio(), s);
  EscreverNaPosicao(1, 2, QString(80, QLatin1Char('=')), s);
  EscreverNaPosicao(1, 3, QStringLiteral("Cod  Mercadoria"), s);
  EscreverNaPosicao(52, 3, QStringLiteral("        Quant."), s);
  EscreverNaPosicao(1, 4, QString(80, QLatin1Char('=')), s);
  const std::vector<ItemRomaneio> itens = ItensRomaneio(romaneio);
  bool umGrupo = false;
  if (!itens.empty()) itens.front().referencia.trimmed().toLongLong(&umGrupo);
  Decimal subtotal, total;
  QString grupo = itens.empty() ? QString() : GrupoRomaneio(itens.front().referencia, umGrupo);
  for (const ItemRomaneio& item : itens) {
    if (GrupoRomaneio(item.referencia, umGrupo) != grupo) {
      SubtotalRomaneio(subtotal, s);
      subtotal = Decimal();
      grupo = GrupoRomaneio(item.referencia, umGrupo);
    }
    const int linha = ProximaLinhaRomaneio();
    EscreverNaPosicao(1, linha, item.referencia, s);
    EscreverNaPosicao(6, linha, item.descricao, s);
    EscreverNaPosicao(52, linha, QuantidadeRomaneio(item.quantidade), s);
    subtotal += item.quantidade;
    total += item.quantidade;
  }
  SubtotalRomaneio(subtotal, s);
  EscreverNaPosicao(51, ProximaLinhaRomaneio(), QStringLiteral("======"), s);
  const int linha = ProximaLinhaRomaneio();
  EscreverNaPosicao(1, linha, CondensadoRomaneio + QStringLiteral("Total:"), s);
  EscreverNaPosicao(26, linha, QuantidadeRomaneio(total), s);
  EncerrarImpressoraRomaneio(s);
}

void EscreverAcompanhamentoRomaneio(const QString& romaneio, QIODevice& s) {
  EscreverNaPosicao(1, 1, ExpandidoRomaneio + QStringLiteral("Relatorio de acompanhamento"), s);
  EscreverNaPosicao(64, 1, QStringLiteral("Data: ") + DataRomaneio(), s);
  EscreverNaPosicao(1, 2, QStringLiteral("Romaneio: ") + romaneio, s);
  EscreverNaPosicao(1, 3, QString(79, QLatin1Char('-')), s);
  const std::vector<PedidoRomaneio> pedidos = PedidosRomaneio(romaneio);
  for (const PedidoRomaneio& p : pedidos) {
    const int linha = ProximaLinhaRomaneio();
    EscreverNaPosicao(1, linha, QStringLiteral("%1").arg(p.codigo, 5, 10, QLatin1Char('0')), s);
    EscreverNaPosicao(7, linha, QStringLiteral("%1").arg(p.cliente, 4, 10, QLatin1Char('0')), s);
    EscreverNaPosicao(12, linha, p.razao.left(52), s);
    EscreverNaPosicao(65, linha, PrimeiroNome(p.vendedor), s);
  }
  for (int i = 0; i < 2; ++i) {
    EscreverNaPosicao(1, ProximaLinhaRomaneio() + 1,
                      QStringLiteral("_____|____|____________________________________________________|_______________"), s);
  }
  Decimal total;
  for (const ItemRomaneio& item : ItensRomaneio(romaneio)) total += item.valor;
  const int linhaTotal = qMax(60, ProximaLinhaRomaneio());
  EscreverNaPosicao(1, linhaTotal,
                    QStringLiteral("Total de Pedidos: ") + QString::number(pedidos.size()) + QStringLiteral(" |_____. "), s);
  EscreverNaPosicao(ColunaImpressao, linhaTotal,
                    QStringLiteral("Total do Relatório: R$") + FormatoN(total.ParaDouble(), 10) + QStringLiteral(" |______________"), s);
  if (LinhaImpressao > 31) {
    SaltarPagina(s);
    CabecalhoDespesas(romaneio, s);
  } else {
    EscreverNaPosicao(1, 31, QString(), s);
  }
  FolhaDespesas(pedidos, s);
}

void ListarRomaneio1Click() { ImprimirRomaneio(EscreverListaRomaneio); }
void Acompanhamento1Click() { ImprimirRomaneio(EscreverAcompanhamentoRomaneio); }
