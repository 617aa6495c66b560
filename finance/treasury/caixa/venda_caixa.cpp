#include "finance/treasury/caixa/venda_caixa.h"

#include <exception>

#include "business/sql_meu.h"
#include "business/tipos_caixa.h"
#include "finance/treasury/caixa/cupom_caixa.h"
#include "finance/treasury/caixa/impressora_caixa.h"
#include "finance/treasury/caixa/lancamentos_caixa.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"

namespace {

// Why the sale was not received (empty: the generic text).
struct RecusaVendaCaixa {
  QString texto;
};

void GuardarChequesCaixa(const std::vector<ChequeCaixa>& cheques, const QDate& dat) {
  for (const ChequeCaixa& c : cheques)
    ExecutarMeu(QStringLiteral("insert into chrec (codban, age, numcon, ch, vlr, datpre, datemi, con) "
                               "values ($1, $2, $3, $4, $5::numeric, $6, $7, 0)"),
                {c.CodBan, c.Age, c.NumCon, c.Ch, c.Vlr.TextoSimples(), c.DatPre, dat});
}

}  // namespace

std::optional<PrefillPagamentoCaixa> LerPedidoPagamento(int codPedSai, const QDate& hoje) {
  const ResultadoPg p = ExecutarMeu(QStringLiteral("select coalesce(valbru, 0), coalesce(pordesvis, 0), coalesce(porjurpra, 0), "
                                                   "coalesce(valdes, 0), coalesce(valjur, 0) from pedsai where cod = $1"),
                                    {codPedSai});
  if (p.Linhas() == 0) return std::nullopt;
  PrefillPagamentoCaixa r;
  r.entrada.ValTot = DecimalEm(p, 0, 0);
  r.entrada.PorDes = DecimalEm(p, 0, 1);
  r.entrada.PorJur = DecimalEm(p, 0, 2);
  r.entrada.ValDes = DecimalEm(p, 0, 3);
  r.entrada.ValJur = DecimalEm(p, 0, 4);
  const ResultadoPg plano = ExecutarMeu(
      QStringLiteral("select dat, coalesce(val, 0) from parped where codped = $1 order by dat, cod"), {codPedSai});
  for (int i = 0; i < plano.Linhas(); ++i) {
    const QDate dat = QDate::fromString(TextoEm(plano, i, 0), Qt::ISODate);
    if (dat <= hoje)
      r.entrada.ValDin = DecimalEm(plano, i, 1);
    else
      r.parcelas.push_back({dat, DecimalEm(plano, i, 1)});
  }
  return r;
}

bool PostarPagamentoCaixa(int codCai, const QDate& dat, long long codCon, PagamentoCaixa& pagamento) {
  EntradaPagamentoCaixa& e = pagamento.entrada;
  DescontarTrocoCaixa(pagamento.figuras.ValTro, e.ValDin, e.ValChe);
  if (e.ValDin > Decimal(0) && !AtuCai(codCai, dat, TipoCaixa::RctoDinheiro, CampoSaldoDinheiro, codCon, e.ValDin))
    return false;
  if (e.ValChe > Decimal(0)) {
    if (!AtuCai(codCai, dat, TipoCaixa::RctoCheque, CampoSaldoCheque, codCon, e.ValChe)) return false;
    GuardarChequesCaixa(pagamento.cheques, dat);
  }
  return e.ValCar <= Decimal(0) || AtuCai(codCai, dat, TipoCaixa::RctoCartao, QString(), codCon, e.ValCar);
}

bool ReceberVendaCaixa(ImpressoraCaixa& impressora, const CaixaComputador& caixa, const QDate& dat, int codPedSai,
                       PagamentoCaixa pagamento) {
  bool impresso = false;
  QString motivo;
  try {
    TransacaoGuarda t;
    // The dialog refused a printed order; another workstation may have
    // printed it, or changed its value, while this payment was typed.
    const ResultadoPg p = ExecutarMeu(
        QStringLiteral("select coalesce(notfisimp, 0), coalesce(valbru, 0) from pedsai where cod = $1 for update"),
        {codPedSai});
    if (p.Linhas() == 0 || InteiroEm(p, 0, 0) == 1) throw RecusaVendaCaixa{};
    if (DecimalEm(p, 0, 1) != pagamento.entrada.ValTot)
      throw RecusaVendaCaixa{QStringLiteral("O valor da venda mudou em outra estação")};
    if (!PostarPagamentoCaixa(caixa.Cod, dat, 0, pagamento)) throw RecusaVendaCaixa{};
    if (caixa.Cup == 1) {
      const EntradaPagamentoCaixa& e = pagamento.entrada;
      const FigurasPagamentoCaixa& f = pagamento.figuras;
      VendaCaixa venda;
      int codMer = 0;
      int codCup = 0;
      const ValoresCupomCaixa valores{e.ValDes + f.ValPorDes, e.ValJur + f.ValPorJur, f.ValPra, e.ValCar, e.ValChe, e.ValDin};
      if (LerVendaCaixa(codPedSai, venda, codMer) != LeituraVendaCaixa::Lida ||
          !ImprimirCupom(impressora, venda, valores, QString(), codCup))
        throw RecusaVendaCaixa{};
      impresso = true;
      ExecutarMeu(QStringLiteral("update pedsai set notfisimp = 1 where cod = $1"), {codPedSai});
    }
    t.Confirmar();
    if (pagamento.entrada.ValDin > Decimal(0) || pagamento.entrada.ValChe > Decimal(0)) impressora.AbrirGaveta();
    return true;
  } catch (const RecusaVendaCaixa& r) {
    motivo = r.texto;
  } catch (const std::exception&) {
  }
  // Nothing of the sale was kept: its coupon is cancelled on the printer.
  if (impresso) impressora.Comando({QStringLiteral("14")});
  ExibirMensagem(QStringLiteral("Pagamento não efetuado"),
                 motivo.isEmpty() ? QStringLiteral("Tente novamente") : motivo + QStringLiteral("|Tente novamente"), 1, 1);
  return false;
}
