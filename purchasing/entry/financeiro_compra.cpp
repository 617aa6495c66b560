#include "purchasing/entry/financeiro_compra.h"

#include "business/codigos_meu.h"
#include "business/conflito_estacoes.h"
#include "business/estoque.h"
#include "business/estorno_pagamento.h"
#include "business/sql_meu.h"
#include "finance/payables/exclusao_pagar.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/transacao.h"

namespace {
const QString kFalhaParcelasCompra = QStringLiteral("Erro ao gravar as parcelas: ");

// The purchase locked and open for its instalments, inside the transaction.
void ExigirParcelasCompraAbertas(int codPed) {
  CompraLida c;
  if (!LerCompra(codPed, c, true))
    throw RecusaSobBloqueio{QStringLiteral("Não pode Alterar"), QStringLiteral("Compra não encontrada")};
  if (const auto r = RecusaParcelasCompra(c)) throw *r;
}

void InserirParcelaCompraPlano(int codPed, const QString& tip, const ParcelaCompra& p) {
  ExecutarMeu(QStringLiteral("insert into parped (codped, tip, dat, val, codcat) values ($1, $2, $3, $4, $5)"),
              {codPed, tip, p.Dat, QVariant::fromValue(p.Val), p.CodCat > 0 ? QVariant(p.CodCat) : QVariant()});
}

// A failure of the reversal with its text, kept for the caller.
struct FalhaEstornoCompra {
  QString texto;
};

// The paid instalments of the purchase's payables, whose reversal the user
// is asked about before the transaction opens.
QList<long long> ParcelasPagasCompra(int codPed) {
  return CodigosMeu(QStringLiteral("select p.cod from parpag p join pagar g on g.cod = p.codpag "
                                   "where g.tipcodmov = 1 and g.codmov = $1 and p.pag = 1 order by p.cod"),
                    {codPed});
}

bool PerguntarEstornosCompra(const QList<long long>& pagas) {
  for (long long parcela : pagas)
    if (!PerguntarEstornoPagamento(parcela)) return false;
  return true;
}

// Only the instalments asked about are reversed: one paid meanwhile at
// another workstation keeps its payable, whose deletion then refuses.
void EstornarPagarCompra(int codPag, const QList<long long>& perguntadas) {
  const QList<long long> pagas =
      CodigosMeu(QStringLiteral("select cod from parpag where codpag = $1 and pag = 1 order by cod"), {codPag});
  for (long long parcela : pagas)
    if (perguntadas.contains(parcela) && !EstornarPagamentoPerguntado(parcela)) throw FalhaEstornoCompra{UltimaMensagemErro};
  // Released first: its deletion then leaves the purchase to this operation.
  ExecutarMeu(QStringLiteral("update pagar set codmov = null where cod = $1"), {codPag});
  if (!ExcluirContaPagar(codPag, false) ||
      ExecutarMeu(QStringLiteral("select 1 from pagar where cod = $1"), {codPag}).Linhas() > 0)
    throw FalhaEstornoCompra{UltimaMensagemErro};
}
}  // namespace

std::optional<RecusaSobBloqueio> RecusaParcelasCompra(const CompraLida& compra) {
  if (compra.exportou == 1) return RecusaSobBloqueio{QStringLiteral("Não pode Alterar"), QStringLiteral("Pedido já exportado")};
  if (compra.bai == 1) return RecusaSobBloqueio{QStringLiteral("Não pode Alterar"), QStringLiteral("Pedido já baixado")};
  return std::nullopt;
}

bool ParcelasCompraEditaveis(int codPed) {
  CompraLida c;
  if (!LerCompra(codPed, c)) return false;
  if (const auto r = RecusaParcelasCompra(c)) return MostrarRecusaSobBloqueio(*r);
  return true;
}

bool ExcluirParcelaCompra(int codPed, int codParcela) {
  return EmTransacaoCompra(QStringLiteral("Erro ao excluir a parcela: "), [&] {
    ExigirParcelasCompraAbertas(codPed);
    ExecutarMeu(QStringLiteral("delete from parped where cod = $1 and codped = $2 and tip in ('C', 'F')"),
                {codParcela, codPed});
    return true;
  });
}

TransporteCompra LerTransporteCompra(int codPed) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(trim(sitfre::text), ''), coalesce(codtrafre, 0) from trapeden where codpedent = $1 "
                     "order by 1 limit 1"),
      {codPed});
  if (r.Linhas() == 0) return {};
  return {true, TextoEm(r, 0, 0), InteiroEm(r, 0, 1)};
}

DecisaoFrete DecidirFreteCompra(const TransporteCompra& t, int codFor) {
  if (!t.Existe) return {};
  if (t.SitFre == QStringLiteral("0")) return {DestinoFrete::Nenhum, 0};
  if (t.CodTraFre == 0 || t.CodTraFre == codFor) return {};
  return {DestinoFrete::FornecedorFrete, t.CodTraFre};
}

bool LerValoresCompra(int codPed, ValoresCompra& v) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(codfor, 0), coalesce(bai, 0), coalesce(aplcus, 0), coalesce(dat::text, ''), "
                     "coalesce(valbru, 0), coalesce(valimp, 0), coalesce(valfre, 0), coalesce(valdes, 0), "
                     "coalesce(valdesadi, 0) from pedent where cod = $1"),
      {codPed});
  if (r.Linhas() == 0) return false;
  v.CodFor = InteiroEm(r, 0, 0), v.Bai = InteiroEm(r, 0, 1), v.AplCus = InteiroEm(r, 0, 2);
  v.Dat = QDate::fromString(TextoEm(r, 0, 3), Qt::ISODate);
  v.ValBru = DecimalEm(r, 0, 4), v.ValImp = DecimalEm(r, 0, 5), v.ValFre = DecimalEm(r, 0, 6);
  v.ValDes = DecimalEm(r, 0, 7), v.ValDesAdi = DecimalEm(r, 0, 8);
  return true;
}

Decimal ValorCondicoesCompra(const ValoresCompra& v, bool freteComFornecedor) {
  return v.ValBru + (freteComFornecedor ? v.ValFre : Decimal()) - v.ValDes + v.ValDesAdi;
}

Decimal ValorPlanoContasCompra(const ValoresCompra& v) { return v.ValBru + v.ValFre - v.ValDes + v.ValImp; }

QList<ParcelaCompra> PlanoParcelasCompra(const std::vector<ParcelaCondicao>& parcelas, const Decimal& valor,
                                         const Decimal& valImp) {
  QList<ParcelaCompra> plano;
  Decimal somaPar, somaImp;
  for (const ParcelaCondicao& p : parcelas) {
    plano.append({p.CodCat, p.DatVen, p.ValPar + p.ValImp});
    somaPar += p.ValPar;
    somaImp += p.ValImp;
  }
  if (!plano.isEmpty()) plano.first().Val += (valor - somaPar) + (valImp - somaImp);
  return plano;
}

bool GravarParcelasCompra(int codPed, const QList<ParcelaCompra>& parcelas) {
  return EmTransacaoCompra(kFalhaParcelasCompra, [&] {
    ExigirParcelasCompraAbertas(codPed);
    ExecutarMeu(QStringLiteral("delete from parped where codped = $1 and tip in ('C', 'F')"), {codPed});
    for (const ParcelaCompra& p : parcelas) InserirParcelaCompraPlano(codPed, QStringLiteral("C"), p);
    return true;
  });
}

bool GravarParcelasFreteCompra(int codPed, const std::vector<ParcelaCondicao>& parcelas, const Decimal& valFre) {
  return EmTransacaoCompra(kFalhaParcelasCompra, [&] {
    ExigirParcelasCompraAbertas(codPed);
    Decimal soma;
    for (const ParcelaCondicao& p : parcelas) {
      InserirParcelaCompraPlano(codPed, QStringLiteral("F"), {p.CodCat, p.DatVen, p.ValPar});
      soma += p.ValPar;
    }
    ExecutarMeu(QStringLiteral("update parped set val = val + $2 where cod = (select cod from parped where codped = $1 "
                               "and tip = 'C' order by cod limit 1)"),
                {codPed, QVariant::fromValue(valFre - soma)});
    return true;
  });
}

void GravarDespesasCompraNaTransacao(int codPed, const Decimal& total) {
  CompraLida c;
  if (!LerCompra(codPed, c, true))
    throw RecusaSobBloqueio{QStringLiteral("Não pode Alterar Despesas"), QStringLiteral("Compra não encontrada")};
  if (c.bai == 1) throw RecusaSobBloqueio{QStringLiteral("Não pode Alterar Despesas"), QStringLiteral("Venda já baixada")};
  ExecutarMeu(QStringLiteral("update pedent set valdesadi = $2 where cod = $1"),
              {codPed, QVariant::fromValue(total.Arredondar(4))});
}

void MarcarCustoAplicadoCompra(int codPed) {
  ExecutarMeu(QStringLiteral("update pedent set aplcus = 1 where cod = $1"), {codPed});
}

bool EstornarFinanceiroCompra(int codPed) {
  UltimaMensagemErro.clear();
  try {
    const QList<long long> perguntadas = ParcelasPagasCompra(codPed);
    if (!PerguntarEstornosCompra(perguntadas)) return false;
    // Every row this reversal logs inside its transaction has its reason
    // asked first.
    const MotivoLogAntecipado motivoCompra(QStringLiteral("PedEnt"), QStringLiteral("Estorno"));
    const MotivoLogAntecipado motivoPagar(QStringLiteral("Pagar"), QStringLiteral("Exclusão"));
    const MotivoLogAntecipado motivoParcela(QStringLiteral("ParPag"), QStringLiteral("Exclusão"));
    TransacaoProcedimento transacao;
    CompraLida c;
    if (!LerCompra(codPed, c, true)) throw FalhaEstornoCompra{QStringLiteral("Compra não encontrada")};
    if (c.bai != 1) throw FalhaEstornoCompra{QStringLiteral("A compra ainda não foi baixada.")};
    const ResultadoPg pagares = ExecutarMeu(
        QStringLiteral("select cod from pagar where tipcodmov = 1 and codmov = $1 order by cod for update"), {codPed});
    for (int l = 0; l < pagares.Linhas(); ++l) EstornarPagarCompra(InteiroEm(pagares, l, 0), perguntadas);
    ExecutarMeu(QStringLiteral("update pedent set bai = 0 where cod = $1"), {codPed});
    RegistrarLogOperacao(QStringLiteral("PedEnt"), QString::number(codPed), QStringLiteral("Estorno"), QString(), QString(),
                         QString());
    transacao.Confirmar();
    return true;
  } catch (const FalhaEstornoCompra& f) {
    UltimaMensagemErro = f.texto;
  } catch (const RecusaSobBloqueio& r) {
    MostrarRecusaSobBloqueio(r);
    UltimaMensagemErro.clear();
  } catch (const std::exception& e) {
    UltimaMensagemErro = TextoDaFalha(e);
  }
  return false;
}

bool BaixarEstoqueCompra(int codPed, bool estornar) {
  return EmTransacaoCompra(QString(), [&] {
    CompraLida c;
    if (!LerCompra(codPed, c, true)) return false;
    // Decided on the locked purchase: posted (or reversed) at another
    // workstation meanwhile, its stock would move twice.
    if (!estornar && c.bai == 1)
      throw RecusaSobBloqueio{QStringLiteral("Baixa cancelada"), QStringLiteral("Pedido já baixado")};
    if (estornar && c.bai != 1)
      throw RecusaSobBloqueio{QStringLiteral("Baixa cancelada"), QStringLiteral("Pedido nao baixado")};
    const ResultadoPg itens = ExecutarMeu(
        QStringLiteral("select i.codmer, coalesce(i.qua, 0), m.cod from itepeden i left join mercador m on m.cod = i.codmer "
                       "where i.codped = $1 order by i.cod"),
        {codPed});
    QList<int> produtos;
    for (int l = 0; l < itens.Linhas(); ++l)
      if (!TextoEm(itens, l, 2).isEmpty()) produtos << InteiroEm(itens, l, 2);
    BloquearLinhasEstoque(produtos);
    for (int l = 0; l < itens.Linhas(); ++l) {
      if (TextoEm(itens, l, 2).isEmpty())
        throw RecusaSobBloqueio{QStringLiteral("Erro fatal"), QStringLiteral("Tabela de Dados Violada")};
      if (!BaixarEstoqueItem(TextoEm(itens, l, 0), estornar, DecimalEm(itens, l, 1), false, true))
        throw RecusaSobBloqueio{QStringLiteral("Baixa cancelada"), QStringLiteral("Arquivo de mercadoria em uso")};
    }
    ExecutarMeu(QStringLiteral("update pedent set bai = $2 where cod = $1"), {codPed, estornar ? 0 : 1});
    return true;
  });
}
