#include "sales/documents/venda_pedido.h"

#include <QVariant>

#include "business/conflito_estacoes.h"
#include "business/estoque.h"
#include "business/impostos_item.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"

namespace {

QVariant DecVendaPed(const Decimal& d) { return QVariant::fromValue(d); }

// A refusal, told by the catch once the transaction has rolled back: the
// text under "Não foi possível inserir", or, with a title, as it is.
struct FalhaVendaPedido {
  QString texto;
  QString titulo;
};

struct PedidoLidoVenda {
  int codCli = 0;
  Decimal porDes;
};

PedidoLidoVenda LerPedidoVenda(int codPed) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(codcli, 0), coalesce(pordes, 0) from ped where cod = $1"),
                                    {codPed});
  if (r.Linhas() == 0) throw FalhaVendaPedido{QStringLiteral("Pedido não encontrado")};
  return {InteiroEm(r, 0, 0), DecimalEm(r, 0, 1)};
}

// The columns the sale copies from the order, those both tables have.
QStringList ColunasCopiadasVenda() {
  QStringList c{QStringLiteral("codcli"), QStringLiteral("codven"), QStringLiteral("codcat"),
                QStringLiteral("datprefat"), QStringLiteral("porcom"), QStringLiteral("obs")};
  for (const QString& opcional : {QStringLiteral("obsnotfis"), QStringLiteral("codforpag")})
    if (ExisteColuna(QStringLiteral("ped"), opcional) && ExisteColuna(QStringLiteral("pedsai"), opcional))
      c << opcional;
  return c;
}

int GravarCabecalhoVenda(int codPed) {
  const QString colunas = ColunasCopiadasVenda().join(QStringLiteral(", "));
  const QDateTime agora = Relogio::Agora();
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into pedsai (codped, dat, %1, pordesvis, vencon, hor, valbru, valliq, valimp) "
                     "select cod, $2, %1, coalesce(pordes, 0), 1, $3, 0, 0, 0 from ped where cod = $1 returning cod")
          .arg(colunas),
      {codPed, agora.date(), agora.time()});
  return InteiroEm(r, 0, 0);
}

void MoverTransporteEPlano(int codPed, int codVenda) {
  ExecutarMeu(QStringLiteral("insert into trapedsa (codpedsai, codtra, codtrared, sitfre) "
                             "select $2, codtra, codtrared, sitfre from traped where codped = $1"),
              {codPed, codVenda});
  ExecutarMeu(QStringLiteral("insert into parped (codped, dat, val, tip) "
                             "select $2, dat, val, 'V' from parped where codped = $1 and tip = 'P' order by dat, cod"),
              {codPed, codVenda});
  ExecutarMeu(QStringLiteral("delete from parped where codped = $1 and tip = 'P'"), {codPed});
}

struct ClienteFiscalVenda {
  QString uf, tipCliFat;
};

ClienteFiscalVenda LerClienteFiscal(int codCli) {
  const bool temTipo = ExisteColuna(QStringLiteral("cliente"), QStringLiteral("codtipclifat"));
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(cidade.uf, ''), %1 from cliente left join cidade on cidade.cod = cliente.codcid "
                     "where cliente.cod = $1")
          .arg(temTipo ? QStringLiteral("coalesce(cliente.codtipclifat::text, '')") : QStringLiteral("''")),
      {codCli});
  if (r.Linhas() == 0) return {};
  return {TextoEm(r, 0, 0), TextoEm(r, 0, 1)};
}

struct ContextoVendaPed {
  int codPed = 0, codVenda = 0, casasValor = 2, casasCusto = 2;
  ClienteFiscalVenda cliente;
  Decimal porDesVis;
  LeiturasImpostosPtr leituras = NovasLeiturasImpostos();
};

Decimal ImpostosItemVendaPed(ContextoVendaPed& c, int codMer, int codItem, const Decimal& qua, const Decimal& val) {
  if (!RegCli.Cadastro[EmpresaAtual].NotaFiscal) return {};
  const ResultadoPg m = ExecutarMeu(QStringLiteral("select coalesce(codclafis::text, ''), coalesce(poripi, 0) "
                                                   "from mercador where cod = $1"),
                                    {codMer});
  ItemImposto i;
  i.Cfop = QStringLiteral("1"), i.Uf = c.cliente.uf, i.TipCliFat = c.cliente.tipCliFat;
  i.ClaFis = m.Linhas() ? TextoEm(m, 0, 0) : QString();
  i.AliquotaIpi = m.Linhas() ? DecimalEm(m, 0, 1) : Decimal();
  i.CodIte = QString::number(codItem), i.Quantidade = qua, i.ValorUnitario = val;
  i.Tipo = QStringLiteral("PEDSAI"), i.ItemNovo = true;
  Decimal total;
  if (!GerarImpostosItem(i, total, c.leituras.get())) throw FalhaVendaPedido{UltimaMensagemErro};
  return total;
}

void GravarItemVendaPed(ContextoVendaPed& c, const LinhaVendaPedido& l) {
  const ResultadoPg linha = ExecutarMeu(
      QStringLiteral("select codmer, coalesce(val, 0), coalesce(valcus, 0), coalesce(obs, '') from iteped "
                     "where cod = $1 and codped = $2"),
      {l.Cod, c.codPed});
  if (linha.Linhas() == 0)
    throw FalhaVendaPedido{QStringLiteral("Item não encontrado no pedido"), QStringLiteral("Erro ao inserir item")};
  const int codMer = InteiroEm(linha, 0, 0);
  const Decimal val = DecimalEm(linha, 0, 1), valVen = val.Arredondar(c.casasValor);
  const Decimal valCus = DecimalEm(linha, 0, 2).Arredondar(c.casasCusto);
  if (!BaixarEstoqueItem(QString::number(codMer), true, l.Qua, true, false))
    throw FalhaVendaPedido{UltimaMensagemErro, TituloFalhaEstoqueItem};
  const int codItem = InteiroEm(
      ExecutarMeu(QStringLiteral("insert into itepedsa (codped, codmer, coditeped, valven, valcus, quaven) "
                                 "values ($1, $2, $3, $4, $5, $6) returning cod"),
                  {c.codVenda, codMer, l.Cod, DecVendaPed(valVen), DecVendaPed(valCus), DecVendaPed(l.Qua)}),
      0, 0);
  if (!TextoEm(linha, 0, 3).isEmpty())
    ExecutarMeu(QStringLiteral("insert into desips (coditepedsai, des) values ($1, $2)"), {codItem, TextoEm(linha, 0, 3)});
  ExecutarMeu(QStringLiteral("update ped set valbru = coalesce(valbru, 0) - $2, temven = 1 where cod = $1"),
              {c.codPed, DecVendaPed(val * l.Qua)});
  ExecutarMeu(QStringLiteral("update iteped set quaent = coalesce(quaent, 0) + $2 where cod = $1"),
              {l.Cod, DecVendaPed(l.Qua)});
  const Decimal impostos = ImpostosItemVendaPed(c, codMer, codItem, l.Qua, valVen);
  ExecutarMeu(QStringLiteral("update pedsai set valimp = coalesce(valimp, 0) + $2, valbru = coalesce(valbru, 0) + $3 "
                             "where cod = $1"),
              {c.codVenda, DecVendaPed(impostos), DecVendaPed(valVen * l.Qua)});
  // Money keeps four places: the division would store twenty.
  ExecutarMeu(QStringLiteral("update pedsai set valliq = round(valbru - coalesce(pordesvis, 0) * valbru / 100, 4) "
                             "where cod = $1"),
              {c.codVenda});
}

bool TemAdiantamentoPedido(int codPed) {
  return ExecutarMeu(QStringLiteral("select 1 from receber r join parrec p on p.codrec = r.cod "
                                    "join saladirec s on s.codparrec = p.cod where r.codped = $1 limit 1"),
                     {codPed})
             .Linhas() > 0;
}

void AvisarErroInsercaoPedido(const QString& texto) {
  ExibirMensagem(QStringLiteral("Erro desconhecido"), QStringLiteral("Não foi possível inserir.||Mensagem:|") + texto, 1,
                 1);
}

void AvisarFalhaVendaPedido(const FalhaVendaPedido& f) {
  if (!f.titulo.isEmpty())
    ExibirMensagem(f.titulo, f.texto, 1, 1);
  else if (!f.texto.isEmpty())
    AvisarErroInsercaoPedido(f.texto);
}

}  // namespace

std::vector<LinhaVendaPedido> LinhasVendaPedido(int codPed) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select i.cod, coalesce(i.codmer, 0), coalesce(m.codbar, ''), coalesce(m.codtam::text, ''), "
                     "coalesce(m.codpad::text, ''), coalesce(m.mer, ''), coalesce(i.quaped, 0) - coalesce(i.quaent, 0) "
                     "from iteped i left join mercador m on m.cod = i.codmer "
                     "where i.codped = $1 and coalesce(i.coditeped, 0) <= 0 order by i.cod"),
      {codPed});
  std::vector<LinhaVendaPedido> linhas;
  for (int i = 0; i < r.Linhas(); ++i) {
    LinhaVendaPedido l{InteiroEm(r, i, 0), InteiroEm(r, i, 1), TextoEm(r, i, 2), TextoEm(r, i, 3), TextoEm(r, i, 4),
                       TextoEm(r, i, 5), DecimalEm(r, i, 6), {}};
    l.Qua = l.QuaSal;
    linhas.push_back(l);
  }
  return linhas;
}

EspalharResultado EspalharQuantidadeVenda(std::vector<LinhaVendaPedido>& linhas, int codMer, const Decimal& quantidade) {
  Decimal livre;
  bool achou = false;
  for (const LinhaVendaPedido& l : linhas)
    if (l.CodMer == codMer) achou = true, livre += l.QuaSal - l.Qua;
  if (!achou) return EspalharResultado::ProdutoAusente;
  if (quantidade > livre) return EspalharResultado::SaldoInsuficiente;
  Decimal falta = quantidade;
  for (LinhaVendaPedido& l : linhas) {
    if (l.CodMer != codMer || falta <= Decimal()) continue;
    const Decimal toma = std::min(falta, l.QuaSal - l.Qua);
    if (toma <= Decimal()) continue;
    l.Qua += toma;
    falta -= toma;
  }
  return EspalharResultado::Feito;
}

QStringList FaltasEstoqueVenda(const std::vector<LinhaVendaPedido>& linhas) {
  QStringList faltas;
  for (const LinhaVendaPedido& l : linhas) {
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select coalesce(estest, 0) from iteest where codest = $1 and codmer = $2 limit 1"),
        {CodEstoqueAtual, l.CodMer});
    if (r.Linhas() == 0 || DecimalEm(r, 0, 0) - l.Qua >= Decimal()) continue;
    faltas << QStringLiteral("O estoque atual do produto ") + l.CodBar + QStringLiteral("-") + l.Mer +
                  QStringLiteral(" é ") + FormatoNDecimal(DecimalEm(r, 0, 0)) +
                  QStringLiteral(", não é possível gerar a venda.");
  }
  return faltas;
}

// The lines' stock rows are taken right after the header, in product
// order: a sale of the same products at another workstation waits instead
// of deadlocking, and a conflict the server still reports runs the whole
// transaction once more.
int GerarVendaPedido(int codPed, const std::vector<LinhaVendaPedido>& linhas, int casasValor, int casasCusto,
                     bool& adiantamento) {
  adiantamento = false;
  std::vector<int> vendidas;
  for (const LinhaVendaPedido& l : linhas)
    if (l.Qua != Decimal()) vendidas.push_back(l.Cod);
  try {
    return RepetirSeConflito([&] {
      TransacaoGuarda transacao;
      ContextoVendaPed c;
      c.codPed = codPed, c.casasValor = casasValor, c.casasCusto = casasCusto;
      c.cliente = LerClienteFiscal(LerPedidoVenda(codPed).codCli);
      c.codVenda = GravarCabecalhoVenda(codPed);
      MoverTransporteEPlano(codPed, c.codVenda);
      BloquearEstoqueDasLinhas(QStringLiteral("iteped"), QStringLiteral("codped"), codPed, vendidas);
      for (const LinhaVendaPedido& l : linhas)
        if (l.Qua != Decimal()) GravarItemVendaPed(c, l);
      adiantamento = TemAdiantamentoPedido(codPed);
      transacao.Confirmar();
      return c.codVenda;
    });
  } catch (const FalhaVendaPedido& f) {
    AvisarFalhaVendaPedido(f);
  } catch (const std::exception& e) {
    AvisarErroInsercaoPedido(TextoDaFalha(e));
  }
  return 0;
}

int GerarConsignadoPedido(int codPed) {
  try {
    TransacaoGuarda transacao;
    const int codVenCon = InteiroEm(
        ExecutarMeu(QStringLiteral("insert into vencon (codped, dat, codcli, codven, pen, entsai, clifor) "
                                   "select cod, $2, codcli, codven, 1, 'S', 'C' from ped where cod = $1 returning cod"),
                    {codPed, Relogio::Agora().date()}),
        0, 0);
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select cod, codmer, coalesce(val, 0), coalesce(quaped, 0) - coalesce(quaent, 0), obs "
                       "from iteped where codped = $1 and coalesce(coditeped, 0) <= 0 order by cod"),
        {codPed});
    QList<int> produtos;
    for (int i = 0; i < r.Linhas(); ++i) produtos << InteiroEm(r, i, 1);
    BloquearLinhasEstoque(produtos);
    for (int i = 0; i < r.Linhas(); ++i) {
      const Decimal pendente = DecimalEm(r, i, 3);
      if (!BaixarEstoqueItem(TextoEm(r, i, 1), true, pendente, true, false))
        throw FalhaVendaPedido{UltimaMensagemErro, TituloFalhaEstoqueItem};
      ExecutarMeu(QStringLiteral("insert into itevenco (codvencon, codmer, val, qua, obs) values ($1, $2, $3, $4, $5)"),
                  {codVenCon, InteiroEm(r, i, 1), DecVendaPed(DecimalEm(r, i, 2)), DecVendaPed(pendente),
                   TextoEm(r, i, 4)});
      ExecutarMeu(QStringLiteral("update iteped set quaent = quaped where cod = $1"), {InteiroEm(r, i, 0)});
    }
    ExecutarMeu(QStringLiteral("update ped set valbru = 0 where cod = $1"), {codPed});
    transacao.Confirmar();
    return codVenCon;
  } catch (const FalhaVendaPedido& f) {
    AvisarFalhaVendaPedido(f);
  } catch (const std::exception& e) {
    AvisarErroInsercaoPedido(TextoDaFalha(e));
  }
  return 0;
}
