#include "finance/treasury/caixa/recebimento_parcela_caixa.h"

#include <exception>
#include <optional>

#include "business/sql_meu.h"
#include "finance/treasury/caixa/impressora_caixa.h"
#include "finance/treasury/caixa/lancamentos_caixa.h"
#include "finance/treasury/caixa/venda_tef.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"

namespace {

struct RecusaParcelaCaixa {
  QString titulo, texto;
};

const RecusaParcelaCaixa kParcelaNaoBaixada{QStringLiteral("Erro ao baixar"), QStringLiteral("Movimento cancelado")};

// The sale's coupon when the receivable comes from an order whose fiscal
// document is not printed; impresso tells whether the printer holds one.
void CupomDaParcelaCaixa(ImpressoraCaixa& impressora, const CaixaComputador& caixa, long long codRec, bool& impresso) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(codped, 0) from receber where cod = $1"), {codRec});
  const int codPed = r.Linhas() ? InteiroEm(r, 0, 0) : 0;
  if (codPed <= 0) return;
  const ResultadoPg p =
      ExecutarMeu(QStringLiteral("select coalesce(notfisimp, 0) from pedsai where cod = $1 for update"), {codPed});
  if (p.Linhas() == 0) throw RecusaParcelaCaixa{QStringLiteral("Pedido não Encontrado"), QStringLiteral("Favor Reindexar")};
  // A desk without a fiscal printer receives the instalment without a coupon.
  if (InteiroEm(p, 0, 0) != 1 && caixa.Cup == 1) {
    VendaCaixa venda;
    int codMer = 0, codCup = 0;
    if (LerVendaCaixa(codPed, venda, codMer) != LeituraVendaCaixa::Lida ||
        !ImprimirCupom(impressora, venda, ValoresCupomParcelasCaixa(codRec), QString(), codCup))
      throw RecusaParcelaCaixa{QStringLiteral("Erro ao Imprimir Cupom"), QStringLiteral("Tente novamente")};
    impresso = true;
  }
  ExecutarMeu(QStringLiteral("update pedsai set notfisimp = 1 where cod = $1"), {codPed});
}

}  // namespace

ValoresCupomCaixa ValoresCupomParcelasCaixa(long long codRec) {
  ValoresCupomCaixa v;
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(pag, 0), coalesce(codforpag, 0), coalesce(vlrpag, 0), "
                                                   "coalesce(vlrdif, 0) from parrec where codrec = $1 order by cod"),
                                    {codRec});
  for (int i = 0; i < r.Linhas(); ++i) {
    const int forma = InteiroEm(r, i, 1);
    const Decimal valor = DecimalEm(r, i, 2), diferenca = DecimalEm(r, i, 3);
    if (InteiroEm(r, i, 0) != 1) {
      (forma == 3 ? v.ValCar : v.ValPra) += valor;
      continue;
    }
    if (diferenca < Decimal(0))
      v.ValDes -= diferenca;
    else
      v.ValJur += diferenca;
    const Decimal liquido = valor + diferenca;
    if (forma == 2) v.ValDin += liquido;
    else if (forma == 1) v.ValChe += liquido;
    else if (forma == 3) v.ValCar += liquido;
  }
  return v;
}

PrefillPagamentoCaixa PrefillParcelaCaixa(const ParcelaCaixa& parcela) {
  PrefillPagamentoCaixa p;
  p.entrada.ValTot = parcela.VlrPag;
  if (parcela.VlrDif < Decimal(0))
    p.entrada.ValDes = Decimal(0) - parcela.VlrDif;
  else
    p.entrada.ValJur = parcela.VlrDif;
  return p;
}

bool ReceberParcelaCaixa(ImpressoraCaixa& impressora, const CaixaComputador& caixa, const QDate& dat,
                         const ParcelaCaixa& parcela, PagamentoCaixa pagamento, VarianteCaixa variante) {
  std::optional<RecusaParcelaCaixa> recusa;
  bool impresso = false;
  try {
    TransacaoGuarda t;
    // Received meanwhile at another workstation: nothing is taken twice.
    const ResultadoPg p = ExecutarMeu(
        QStringLiteral("select coalesce(pag, 0) from parrec where cod = $1 for update"), {parcela.Cod});
    if (p.Linhas() == 0 || InteiroEm(p, 0, 0) == 1)
      throw RecusaParcelaCaixa{QStringLiteral("Erro ao baixar"), QStringLiteral("Conta já recebida")};
    const bool postado = variante == VarianteCaixa::CaixaTef
                             ? PostarParcelaTef(caixa.Cod, dat, parcela.Cod, pagamento)
                             : PostarPagamentoCaixa(caixa.Cod, dat, parcela.Cod, pagamento);
    if (!postado) throw kParcelaNaoBaixada;
    CupomDaParcelaCaixa(impressora, caixa, parcela.CodRec, impresso);
    t.Confirmar();
    if (pagamento.entrada.ValDin > Decimal(0) || pagamento.entrada.ValChe > Decimal(0)) impressora.AbrirGaveta();
    return true;
  } catch (const RecusaParcelaCaixa& r) {
    recusa = r;
  } catch (const std::exception&) {
    recusa = kParcelaNaoBaixada;
  }
  if (impresso) impressora.Comando({QStringLiteral("14")});
  ExibirMensagem(recusa->titulo, recusa->texto, 1, 1);
  if (recusa->texto != kParcelaNaoBaixada.texto) ExibirMensagem(kParcelaNaoBaixada.titulo, kParcelaNaoBaixada.texto, 1, 1);
  return false;
}
