#include "finance/treasury/caixa/cupom_pedido.h"

#include <exception>
#include <optional>

#include "business/estoque.h"
#include "business/log_programa.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "business/tipos_caixa.h"
#include "finance/treasury/caixa/cupom_caixa.h"
#include "finance/treasury/caixa/impressora_caixa.h"
#include "finance/treasury/caixa/lancamentos_caixa.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"

namespace {

// A step refused; its message waits for the rollback.
struct RecusaCupomPedido {
  QString titulo, texto;
};

void MarcarLogCupomPedido(const char* marcador) {
  if (LogProgramaAtivo()) GravarLog(QString::fromLatin1(marcador));
}

const RecusaCupomPedido kCupomNaoImpresso{QStringLiteral("Erro ao Imprimir Cupom"), QStringLiteral("Tente novamente")};

// The order under its row lock: another workstation cannot print the same
// sale's coupon meanwhile.
void ConferirPedidoCupom(int codPedSai, Decimal& valBru, Decimal& valLiq) {
  const ResultadoPg p = ExecutarMeu(QStringLiteral("select coalesce(notfisimp, 0), coalesce(valbru, 0), coalesce(valliq, 0) "
                                                   "from pedsai where cod = $1 for update"),
                                    {codPedSai});
  if (p.Linhas() == 0) throw RecusaCupomPedido{QStringLiteral("Pedido não Encontrado"), QStringLiteral("Favor Reindexar")};
  if (InteiroEm(p, 0, 0) == 1)
    throw RecusaCupomPedido{QStringLiteral("Erro ao Imprimir Cupom"), QStringLiteral("A venda já possui documento fiscal.")};
  valBru = DecimalEm(p, 0, 1);
  valLiq = DecimalEm(p, 0, 2);
}

}  // namespace

bool ImprimirCupomPedido(ImpressoraCaixa& impressora, int codCai, const QDate& dat, int codPedSai) {
  std::optional<RecusaCupomPedido> recusa;
  bool impresso = false;
  try {
    TransacaoGuarda t;
    MarcarLogCupomPedido("2012");
    Decimal valBru, valLiq;
    ConferirPedidoCupom(codPedSai, valBru, valLiq);
    if (!BaixarEstoque(true, false, codPedSai))
      throw RecusaCupomPedido{QStringLiteral("Movimento não efetuado"),
                              QStringLiteral("Erro ao baixar estoque mensagem:|") + UltimaMensagemErro};
    MarcarLogCupomPedido("2019");
    VendaCaixa venda;
    int codMer = 0;
    if (LerVendaCaixa(codPedSai, venda, codMer) != LeituraVendaCaixa::Lida) throw kCupomNaoImpresso;
    const Decimal diferenca = valLiq - valBru;
    ValoresCupomCaixa valores;
    if (diferenca < Decimal(0))
      valores.ValDes = Decimal(0) - diferenca;
    else
      valores.ValJur = diferenca;
    valores.ValDin = valLiq;
    int codCup = 0;
    MarcarLogCupomPedido("2020");
    if (!ImprimirCupom(impressora, venda, valores, QString(), codCup)) throw kCupomNaoImpresso;
    impresso = true;
    MarcarLogCupomPedido("2031");
    if (!AtuCai(codCai, dat, TipoCaixa::RctoDinheiro, CampoSaldoDinheiro, 0, valLiq))
      throw RecusaCupomPedido{QStringLiteral("Erro"), QStringLiteral("Pagamento não efetuado")};
    MarcarLogCupomPedido("2038");
    ExecutarMeu(QStringLiteral("update pedsai set notfisimp = 1 where cod = $1"), {codPedSai});
    MarcarLogCupomPedido("2042");
    t.Confirmar();
    MarcarLogCupomPedido("2050");
    return true;
  } catch (const RecusaCupomPedido& r) {
    recusa = r;
  } catch (const std::exception& e) {
    recusa = RecusaCupomPedido{QStringLiteral("Erro desconhecido"),
                               QStringLiteral("Não foi possível imprimir o cupom.||Mensagem:|") + TextoDaFalha(e)};
  }
  // Nothing of the sale was kept: a coupon the printer already closed is
  // cancelled, so printer and books agree.
  if (impresso) impressora.Comando({QStringLiteral("14")});
  MarcarLogCupomPedido("2054");
  ExibirMensagem(recusa->titulo, recusa->texto, 1, 1);
  return false;
}
