// The two small procedures of the receipt that other postings call too.
#include "business/receber_contas.h"

#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/geral/avisos_adiados.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"

void CorrigirPlanoContasParcela(int Codigo, int Tipo) {
  try {
    TransacaoProcedimento transacao;
    const ResultadoPg rateio = ExecutarMeu(
        QStringLiteral("select coalesce(sum(val), 0) from movplaco where codmov = $1 and tipmov = $2 having count(*) > 0"),
        {Codigo, Tipo});
    if (rateio.Linhas() == 0) return;
    const ResultadoPg doc = ExecutarMeu(
        Tipo == 2 ? QStringLiteral("select coalesce(sum(coalesce(vlrpag, 0) + coalesce(vlrdif, 0)), 0) from parpag where codpag = $1")
                  : QStringLiteral("select coalesce(sum(coalesce(vlrpag, 0) + coalesce(vlrdif, 0)), 0) from parrec where codrec = $1"),
        {Codigo});
    const Decimal totalRateio = DecimalEm(rateio, 0, 0), totalDoc = DecimalEm(doc, 0, 0);
    if (totalRateio == Decimal())
      ExecutarMeu(QStringLiteral("update movplaco set val = 0 where codmov = $1 and tipmov = $2"), {Codigo, Tipo});
    else
      ExecutarMeu(QStringLiteral("update movplaco set val = round(val * $3::numeric / $4::numeric, 4) "
                                 "where codmov = $1 and tipmov = $2"),
                  {Codigo, Tipo, QVariant::fromValue(totalDoc), QVariant::fromValue(totalRateio)});
    ExecutarMeu(QStringLiteral("delete from movplaco where codmov = $1 and tipmov = $2 and coalesce(val, 0) < 0.001"),
                {Codigo, Tipo});
    transacao.Confirmar();
  } catch (const std::exception& e) {
    // The caller's work goes on: its transaction closes before these wait.
    AvisarAposTransacao(QStringLiteral("Alterando Parcela"), TextoDaFalha(e));
    AvisarAposTransacao(QStringLiteral("Alterando Parcela"),
                        QStringLiteral("Erro ao corrigir Plano de Contas.|Favor corrigir manualmente"));
  }
}

bool TransferirChequeDevolvido(long long Antiga, long long Nova) {
  try {
    PontoSalvamento ponto;
    ExecutarMeu(QStringLiteral("insert into chdevrec (codparrec, codchrec, orides) "
                               "select $2, codchrec, 'D' from chdevrec where codparrec = $1 "
                               "order by codchrec desc limit 1"),
                {Antiga, Nova});
    ponto.Confirmar();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}
