#include "purchasing/entry/custo_compra.h"

#include "business/sql_meu.h"
#include "foundation/geral/transacao.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "masterdata/prices/movatuval.h"

Decimal FatorCustoCompra(const Decimal& extra, const Decimal& mercadorias) {
  if (mercadorias <= Decimal()) return Decimal();
  return extra / mercadorias + Decimal(1);
}

Decimal CustoPropostoCompra(const Decimal& val, const Decimal& fator, const Decimal& impostoUnitario) {
  return val * fator + impostoUnitario;
}

Decimal CustoMedioCompra(const Decimal& custoCompra, const Decimal& qua, const Decimal& custoAtual,
                         const Decimal& estoqueAntes) {
  // Stock at or below 0 before the purchase holds no value to average with.
  if (estoqueAntes <= Decimal() || qua + estoqueAntes <= Decimal()) return custoCompra.Arredondar(2);
  return ((custoCompra * qua + custoAtual * estoqueAntes) / (qua + estoqueAntes)).Arredondar(2);
}

Decimal FatorCustoDaCompra(int codPed) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce((select coalesce(valfre, 0) - coalesce(valdes, 0) from pedent where cod = $1), 0) + "
                     "coalesce((select sum(r.val) from desrec r join des d on d.cod = r.codmer where r.tipmov = 1 "
                     "and r.codmov = $1 and (coalesce(d.somondusa, 0) & $2) <> 0), 0), "
                     "coalesce((select sum(val * qua) from itepeden where codped = $1), 0)"),
      {codPed, kDespesaCustoMercadoria});
  return FatorCustoCompra(DecimalEm(r, 0, 0), DecimalEm(r, 0, 1));
}

Decimal ImpostoUnitarioItemCompra(int codItem, const Decimal& qua) {
  if (!RegCli.Cadastro[EmpresaAtual].NotaFiscal || qua == Decimal()) return Decimal();
  const Decimal total = DecimalEm(
      ExecutarMeu(QStringLiteral("select coalesce(sum(valimp), 0) from imppeden where coditepedent = $1"), {codItem}), 0, 0);
  return total / qua;
}

int GravarCustosCompra(const QList<CustoProduto>& custos, const std::function<void(const CustoProduto&)>& falhou) {
  int gravados = 0;
  for (const CustoProduto& c : custos) {
    try {
      TransacaoGuarda transacao;
      ExecutarMeu(QStringLiteral("update mercador set valcus = $2 where cod = $1"), {c.CodMer, QVariant::fromValue(c.ValCus)});
      ExecutarMeu(QStringLiteral("insert into hisvalcusmer (codmer, datalt, valcus) values ($1, $2, $3)"),
                  {c.CodMer, Relogio::Hoje(), QVariant::fromValue(c.ValCus)});
      transacao.Confirmar();
    } catch (const std::exception&) {
      if (falhou) falhou(c);
      continue;
    }
    ++gravados;
    EnfileirarRecalculoCusto(c.CodMer);
  }
  return gravados;
}

bool EsperarRecalculoCustoCompra(const std::function<bool()>& ocupado, const std::function<bool()>& passo) {
  const QDateTime limite = Relogio::Agora().addSecs(5 * 60);
  while (ocupado()) {
    if (Relogio::Agora() >= limite || (passo && !passo())) return false;
    Relogio::Dormir(300);
  }
  return true;
}
