#include "finance/treasury/caixa/cancelar_cupom.h"

#include <exception>

#include "business/estoque.h"
#include "business/estorno_recebimento.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "business/tipos_caixa.h"
#include "finance/treasury/caixa/lancamentos_caixa.h"
#include "foundation/geral/transacao.h"
#include "foundation/geral/avisos_adiados.h"
#include "foundation/mensagem.h"

namespace {

const QString kTituloCancelarCupom = QStringLiteral("Erro ao cancelar");

// A step refused with its message already shown.
struct RecusaCancelarCupom {};

void RecusarCancelarCupom(const QString& titulo, const QString& texto) {
  AvisarAposTransacao(titulo, texto, 1);
  throw RecusaCancelarCupom{};
}

void EstornarEstoqueCupom(int codPed) {
  if (!BaixarEstoque(true, true, codPed))
    RecusarCancelarCupom(QStringLiteral("Movimento não efetuado"),
                         QStringLiteral("Erro ao baixar estoque mensagem:|") + UltimaMensagemErro);
}

// The cash entries of the instalment come off the desk's balances (cash
// receipts from SalDin, cheque receipts from SalChe) and are deleted.
void DesfazerLancamentosParcela(long long parcela) {
  const ResultadoPg l = ExecutarMeu(
      QStringLiteral("delete from lancai where codcon = $1 returning codcai, coalesce(codtipcai, 0), coalesce(val, 0)"),
      {parcela});
  for (int i = 0; i < l.Linhas(); ++i) {
    const int tipo = InteiroEm(l, i, 1);
    if (tipo != TipoCaixa::RctoDinheiro && tipo != TipoCaixa::RctoCheque) continue;
    ExecutarMeu(QStringLiteral("update caixa set %1 = coalesce(%1, 0) - $2::numeric where cod = $1")
                    .arg(tipo == TipoCaixa::RctoDinheiro ? QStringLiteral("saldin") : QStringLiteral("salche")),
                {InteiroEm(l, i, 0), DecimalEm(l, i, 2).TextoSimples()});
  }
}

// The receivable of the coupon: paid instalments reversed, their cash
// entries undone, then the receivable itself deleted and its sale's stock
// reversed.
void DesfazerReceberCupom(long long codRec) {
  const ResultadoPg rec = ExecutarMeu(QStringLiteral("select cod, coalesce(codped, 0) from receber where cod = $1 for update"),
                                      {codRec});
  if (rec.Linhas() == 0 || TextoEm(rec, 0, 0).toLongLong() != codRec)
    RecusarCancelarCupom(QStringLiteral("Erro grave"), QStringLiteral("Avise o programador, erro 258"));
  const ResultadoPg par = ExecutarMeu(
      QStringLiteral("select cod, coalesce(pag, 0) from parrec where codrec = $1 order by cod for update"), {codRec});
  for (int i = 0; i < par.Linhas(); ++i) {
    const long long parcela = TextoEm(par, i, 0).toLongLong();
    // The operator chose to cancel the coupon: the reversal's own
    // questions are taken as answered yes, so none waits inside this
    // transaction.
    if (InteiroEm(par, i, 1) == 1 && !EstornarRecebimento(parcela, false))
      RecusarCancelarCupom(QStringLiteral("Erro ao Cancelar"),
                           QStringLiteral("Não foi possível estornar conta:") + QString::number(parcela));
    DesfazerLancamentosParcela(parcela);
  }
  ExecutarMeu(QStringLiteral("delete from parrec where codrec = $1"), {codRec});
  ExecutarMeu(QStringLiteral("delete from receber where cod = $1"), {codRec});
  EstornarEstoqueCupom(InteiroEm(rec, 0, 1));
}

bool CancelarNaImpressora(ImpressoraCaixa& impressora, VarianteCaixa variante) {
  if (variante == VarianteCaixa::CaixaTef) return impressora.CancelarCupomFiscal(kTituloCancelarCupom);
  return impressora.Comando({QStringLiteral("14")}) == 0;
}

}  // namespace

bool CancelarUltimoCupom(ImpressoraCaixa& impressora, VarianteCaixa variante, int codCai, const QDate& dat) {
  const QString serie =
      variante == VarianteCaixa::CaixaTef ? impressora.NumeroSerieCancelamento() : impressora.NumSerImp.trimmed();
  try {
    TransacaoGuarda t;
    const ResultadoPg cup = ExecutarMeu(
        QStringLiteral("select cod, coalesce(codconrec, 0), coalesce(codpedsai, 0), coalesce(exc, 0) from cupom "
                       "where trim(numserimp) = $1 order by codimp desc, numserimp desc, cod desc limit 1 for update"),
        {serie});
    // The printer can only cancel its last coupon: none, or one already
    // cancelled, leaves nothing to undo (reversing it twice would move the
    // stock and the balances twice).
    if (cup.Linhas() == 0 || InteiroEm(cup, 0, 3) == 1)
      RecusarCancelarCupom(kTituloCancelarCupom, QStringLiteral("Não há cupom a cancelar nesta impressora"));
    const long long codConRec = TextoEm(cup, 0, 1).toLongLong();
    if (codConRec < 1)
      EstornarEstoqueCupom(InteiroEm(cup, 0, 2));
    else
      DesfazerReceberCupom(codConRec);
    if (!CancelarNaImpressora(impressora, variante))
      RecusarCancelarCupom(kTituloCancelarCupom, QStringLiteral("Não foi possível cancelar cupom"));
    ExecutarMeu(QStringLiteral("update cupom set exc = 1 where cod = $1"), {InteiroEm(cup, 0, 0)});
    if (!AtuCai(codCai, dat, TipoCaixa::ExcluiuCupom, QString(), 0, Decimal(0)))
      RecusarCancelarCupom(kTituloCancelarCupom, QStringLiteral("Tente novamente"));
    t.Confirmar();
    return true;
  } catch (const RecusaCancelarCupom&) {
    return false;
  } catch (const std::exception&) {
    AvisarAposTransacao(kTituloCancelarCupom, QStringLiteral("Tente novamente"), 1);
    return false;
  }
}
