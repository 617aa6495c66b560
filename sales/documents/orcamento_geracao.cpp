#include "sales/documents/orcamento_geracao.h"

#include <QDateTime>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <stdexcept>

#include "business/conflito_estacoes.h"
#include "business/bloqueio_parcelas.h"
#include "business/estoque.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/texto/numeros.h"

namespace {

QVariant DecOrcGer(const Decimal& d) { return QVariant::fromValue(d); }

void AvisarFalhaInsercaoOrc(const QString& texto) {
  ExibirMensagem(QStringLiteral("Erro desconhecido"), QStringLiteral("Não foi possível inserir.||Mensagem:|") + texto, 1,
                 1);
}

// The columns (but the key) that the quote and destino both have, each as
// the quote's value converted to destino's type through its text.
struct CopiaPorNomeOrc {
  QString colunas, valores;
};

CopiaPorNomeOrc ColunasComunsOrc(const QString& destino) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select d.attname, format_type(d.atttypid, d.atttypmod) from pg_attribute d "
                     "join pg_attribute o on o.attrelid = 'orc'::regclass and o.attname = d.attname "
                     "and o.attnum > 0 and not o.attisdropped "
                     "where d.attrelid = $1::regclass and d.attnum > 0 and not d.attisdropped and d.attname <> 'cod' "
                     "order by d.attnum"),
      {destino});
  QStringList colunas, valores;
  for (int i = 0; i < r.Linhas(); ++i) {
    const QString nome = TextoEm(r, i, 0);
    colunas << QLatin1Char('"') + nome + QLatin1Char('"');
    valores << QStringLiteral("nullif(trim(o.\"%1\"::text), '')::%2").arg(nome, TextoEm(r, i, 1));
  }
  return {colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))};
}

int CopiarCabecalhoOrc(int codOrc, const QString& destino) {
  const CopiaPorNomeOrc c = ColunasComunsOrc(destino);
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into %1 (%2) select %3 from orc o where o.cod = $1 returning cod").arg(destino, c.colunas, c.valores),
      {codOrc});
  if (r.Linhas() == 0) throw EDatabaseError(EDatabaseError::Tipo::RegistroInexistente, QStringLiteral("Orçamento não encontrado"));
  return InteiroEm(r, 0, 0);
}

struct CabecalhoOrc {
  Decimal valPro, porDes, valDes;
};

CabecalhoOrc LerCabecalhoOrc(int codOrc) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(valpro, 0), coalesce(pordes, 0), coalesce(valdes, 0) from orc where cod = $1"),
      {codOrc});
  if (r.Linhas() == 0) return {};
  return {DecimalEm(r, 0, 0), DecimalEm(r, 0, 1), DecimalEm(r, 0, 2)};
}

// The sale's net value: gross + interest − cash discount − discount, each
// share of the gross at two decimals.
void GravarLiquidoVendaOrc(int codVenda) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(valbru, 0), coalesce(porjurpra, 0), coalesce(pordesvis, 0), coalesce(valdes, 0) "
                     "from pedsai where cod = $1"),
      {codVenda});
  const Decimal bruto = DecimalEm(r, 0, 0), cem(100);
  const Decimal juros = ArredondarValor(bruto * DecimalEm(r, 0, 1) / cem);
  const Decimal desconto = ArredondarValor(bruto * DecimalEm(r, 0, 2) / cem);
  const Decimal liquido = ArredondarValor(bruto + juros - desconto - DecimalEm(r, 0, 3));
  ExecutarMeu(QStringLiteral("update pedsai set valliq = $2 where cod = $1"), {codVenda, DecOrcGer(liquido)});
}

void GravarItensVendaOrc(int codOrc, int codVenda) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select i.codmer, coalesce(i.qua, 0), coalesce(i.val, 0), i.numlot, coalesce(i.obs, ''), "
                     "coalesce(m.valcus, 0) from iteorc i left join mercador m on m.cod = i.codmer "
                     "where i.codorc = $1 order by i.cod"),
      {codOrc});
  QList<int> produtos;
  for (int i = 0; i < r.Linhas(); ++i) produtos << InteiroEm(r, i, 0);
  BloquearLinhasEstoque(produtos);
  for (int i = 0; i < r.Linhas(); ++i) {
    if (!BaixarEstoqueItem(TextoEm(r, i, 0), true, DecimalEm(r, i, 1), true, false)) RecusarFalhaEstoqueItem();
    const int codItem = InteiroEm(
        ExecutarMeu(QStringLiteral("insert into itepedsa (codped, codmer, valven, quaven, numlot, valcus) "
                                   "values ($1, $2, $3, $4, $5, $6) returning cod"),
                    {codVenda, InteiroEm(r, i, 0), DecOrcGer(DecimalEm(r, i, 2)), DecOrcGer(DecimalEm(r, i, 1)),
                     r.Nulo(i, 3) ? QVariant() : QVariant(TextoEm(r, i, 3)), DecOrcGer(DecimalEm(r, i, 5))}),
        0, 0);
    if (!TextoEm(r, i, 4).isEmpty())
      ExecutarMeu(QStringLiteral("insert into desips (coditepedsai, des) values ($1, $2)"), {codItem, TextoEm(r, i, 4)});
  }
}

// The quote locked first; unless a second generation was accepted, the
// window's mark (read before the question) is taken again on the locked
// row: generated meanwhile at another workstation, it refuses.
void ExigirOrcamentoSemGeracao(int codOrc, bool outraAceita, const QString& marca, const RecusaSobBloqueio& recusa) {
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select coalesce(%1, 0) from orc where cod = $1 for update").arg(marca), {codOrc});
  if (!outraAceita && r.Linhas() > 0 && InteiroEm(r, 0, 0) == 1) throw recusa;
}

}  // namespace

Decimal ValorLiquidoOrcamento(const Decimal& valPro, const Decimal& porDes, const Decimal& valDes) {
  return valPro - valDes - ArredondarValor(porDes * valPro / Decimal(100));
}

int GerarPedidoOrcamento(int codOrc, bool outraAceita) {
  try {
    TransacaoGuarda transacao;
    ExigirOrcamentoSemGeracao(codOrc, outraAceita, QStringLiteral("temped"),
                              {QStringLiteral("Não pode gerar pedido"), QStringLiteral("Esse orçamento já tem pedido gerado")});
    const CabecalhoOrc o = LerCabecalhoOrc(codOrc);
    // The whole discount as one percentage; the order's ValDes would count it twice.
    const Decimal liquido = ValorLiquidoOrcamento(o.valPro, o.porDes, o.valDes);
    const Decimal porDes = o.valPro == Decimal() ? Decimal() : ((o.valPro - liquido) / o.valPro * Decimal(100)).Arredondar(4);
    const int codPed = CopiarCabecalhoOrc(codOrc, QStringLiteral("ped"));
    ExecutarMeu(QStringLiteral("update ped set dat = $2, valbru = $3, pordes = $4, valdes = 0, temven = 0 where cod = $1"),
                {codPed, Relogio::Agora().date(), DecOrcGer(o.valPro), DecOrcGer(porDes)});
    ExecutarMeu(QStringLiteral("insert into iteped (codped, codmer, val, quaped, quaent, obs) "
                               "select $2, codmer, val, qua, 0, obs from iteorc where codorc = $1 order by cod"),
                {codOrc, codPed});
    ExecutarMeu(QStringLiteral("update orc set temped = 1 where cod = $1"), {codOrc});
    transacao.Confirmar();
    return codPed;
  } catch (const RecusaSobBloqueio& r) {
    MostrarRecusaSobBloqueio(r);
  } catch (const std::exception& e) {
    AvisarFalhaInsercaoOrc(TextoDaFalha(e));
  }
  return 0;
}

int GerarVendaOrcamento(int codOrc, bool outraAceita) {
  try {
    TransacaoGuarda transacao;
    ExigirOrcamentoSemGeracao(codOrc, outraAceita, QStringLiteral("temven"),
                              {QStringLiteral("Não pode gerar venda"), QStringLiteral("Esse orçamento já tem venda gerada")});
    const int codVenda = CopiarCabecalhoOrc(codOrc, QStringLiteral("pedsai"));
    const QDateTime agora = Relogio::Agora();
    ExecutarMeu(QStringLiteral("update pedsai set codped = $2, dat = $3, hor = $4, valbru = o.valpro, "
                               "pordesvis = o.pordes, vencon = 1 from orc o where pedsai.cod = $1 and o.cod = $2"),
                {codVenda, codOrc, agora.date(), agora.time()});
    ExecutarMeu(QStringLiteral("insert into parped (codped, dat, val, tip) select $2, dat, val, 'V' from parped "
                               "where codped = $1 and tip = 'O' order by dat, cod"),
                {codOrc, codVenda});
    GravarItensVendaOrc(codOrc, codVenda);
    GravarLiquidoVendaOrc(codVenda);
    ExecutarMeu(QStringLiteral("update orc set temven = 1 where cod = $1"), {codOrc});
    transacao.Confirmar();
    return codVenda;
  } catch (const RecusaSobBloqueio& r) {
    // The stock's failure, told once the rollback has closed the transaction.
    MostrarRecusaSobBloqueio(r);
  } catch (const std::exception& e) {
    AvisarFalhaInsercaoOrc(TextoDaFalha(e));
  }
  return 0;
}

bool GerarValorVendaOrcamento(int codOrc, int codMer, const QString& percentual) {
  try {
    const std::optional<Decimal> lido = Decimal::Ler(percentual.trimmed());
    if (!lido) throw std::invalid_argument("percentual");
    const Decimal p = *lido;
    TransacaoGuarda transacao;
    ExecutarMeu(QStringLiteral("update iteorc set val = coalesce(valcus, 0) * (1 + $3::numeric / 100) "
                               "where codorc = $1 and ($2 <= 0 or codmer = $2)"),
                {codOrc, codMer, DecOrcGer(p)});
    ExecutarMeu(QStringLiteral("update orc set valpro = (select coalesce(sum(round(coalesce(qua, 0) * coalesce(val, 0), 4)), 0) "
                               "from iteorc where codorc = $1) where cod = $1"),
                {codOrc});
    transacao.Confirmar();
    return true;
  } catch (const std::exception&) {
    ExibirMensagem(QStringLiteral("Erro desconhecido"), QStringLiteral("Não foi possível alterar valores"), 1, 1);
  }
  return false;
}

bool GravarAcessoriosOrcamento(int codOrc, int codItem, const Decimal& valor, const QString& descricao) {
  try {
    TransacaoGuarda transacao;
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("update iteorc set val = coalesce(val, 0) + $3, obs = $4 where cod = $1 and codorc = $2 "
                       "returning coalesce(qua, 0)"),
        {codItem, codOrc, DecOrcGer(valor), descricao});
    if (r.Linhas() == 0) throw EDatabaseError(EDatabaseError::Tipo::RegistroInexistente, QStringLiteral("Item não encontrado"));
    ExecutarMeu(QStringLiteral("update orc set valpro = coalesce(valpro, 0) + $2 where cod = $1"),
                {codOrc, DecOrcGer((valor * DecimalEm(r, 0, 0)).Arredondar(4))});
    transacao.Confirmar();
    return true;
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Erro desconhecido"), QStringLiteral("Não foi possível inserir.||Mensagem:|") + TextoDaFalha(e),
                   1, 1);
  }
  return false;
}
