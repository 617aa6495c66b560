#include "invoicing/form/plano_nota.h"

#include "business/sql_meu.h"
#include "foundation/geral/transacao.h"

void ExcluirPlanoNota(int cNotFis) {
  ExecutarMeu(QStringLiteral("delete from parnotfi where cnotfis = $1"), {cNotFis});
}

void GravarPlanoNota(int cNotFis, const Decimal& valLiq, const std::vector<ParcelaPlanoNota>& parcelas) {
  TransacaoProcedimento t;
  ExcluirPlanoNota(cNotFis);
  Decimal soma;
  int primeira = 0;
  int numero = 0;
  for (const ParcelaPlanoNota& parcela : parcelas) {
    ++numero;
    const Decimal valor = parcela.ValPar + parcela.ValImp;
    if (valor == Decimal()) continue;
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("insert into parnotfi (cnotfis, num, dat, val) values ($1, $2, $3, $4::numeric) returning cod"),
        {cNotFis, QString::number(numero), parcela.DatVen, valor.TextoSimples()});
    if (primeira == 0) primeira = InteiroEm(r, 0, 0);
    soma += parcela.ValPar.Arredondar(2);
  }
  if (primeira != 0)
    ExecutarMeu(QStringLiteral("update parnotfi set val = val + $2::numeric where cod = $1"),
                {primeira, (valLiq - soma).TextoSimples()});
  t.Confirmar();
}
