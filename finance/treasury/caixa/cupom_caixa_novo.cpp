// The coupon of the card register: library calls and the card authorised
// through TEF after the coupon closed; its vouchers and the confirmation
// once the sale is committed.
#include <QVariant>
#include <exception>

#include "business/sql_meu.h"
#include "finance/treasury/caixa/comprovante_tef.h"
#include "finance/treasury/caixa/cupom_caixa.h"
#include "finance/treasury/caixa/cupom_caixa_registro.h"
#include "finance/treasury/caixa/impressora_caixa.h"
#include "foundation/geral/avisos_adiados.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "platform/impressora_fiscal.h"
#include "platform/tef.h"
#include "business/quadro.h"

namespace {
// printf formats in the workstation's number format.
QString FormatoNovoCaixa(const char* formato, const Decimal& v) {
  return QString::asprintf(formato, v.ParaDouble()).replace(u'.', SeparadorDecimal);
}
QString ValorNovoCaixa(const Decimal& v) { return FormatoN(static_cast<long double>(v.ParaDouble())); }

QString AliquotaNovoCaixa(const Decimal& aliIcm) {
  if (aliIcm == Decimal(-1)) return QStringLiteral("F ");
  if (aliIcm == Decimal(0)) return QStringLiteral("II");
  if (aliIcm == Decimal(-2)) return QStringLiteral("NN");
  return FormatoNovoCaixa("%5.2f", aliIcm);
}

bool VenderItensNovoCaixa(ImpressoraCaixa& i, const VendaCaixa& venda) {
  for (const ItemVendaCaixa& item : venda.Itens) {
    const int r = i.Conferir(i.Dispositivo().VenderItem(item.CodBar, item.Mer, AliquotaNovoCaixa(item.AliIcm),
                                                        FormatoNovoCaixa("%9.3f", item.ValVen),
                                                        FormatoNovoCaixa("%7.3f", item.QuaVen), QStringLiteral("0"),
                                                        QStringLiteral("0"), QStringLiteral("01"), item.Uni));
    if (r < 1) return false;
    Relogio::Dormir(500);
  }
  return true;
}

// The net adjustment, the payments above zero and the closing text; false
// when the printer did not close the coupon.
bool FecharNovoCaixa(ImpressoraCaixa& i, const ValoresCupomCaixa& v) {
  ImpressoraFiscal& d = i.Dispositivo();
  const Decimal diferenca = DiferencaCupomCaixa(v);
  if (diferenca > Decimal())
    i.Conferir(d.IniciarFechamento(QStringLiteral("A"), QStringLiteral("$"), ValorNovoCaixa(diferenca)));
  else if (diferenca < Decimal())
    i.Conferir(d.IniciarFechamento(QStringLiteral("D"), QStringLiteral("$"), ValorNovoCaixa(-diferenca)));
  else
    i.Conferir(d.IniciarFechamento(QStringLiteral("D"), QStringLiteral("$"), QStringLiteral("0")));
  const struct {
    const char* forma;
    Decimal valor;
  } formas[] = {{"Dinheiro", v.ValDin}, {"CHEQUE", v.ValChe}, {"Cartão", v.ValCar}, {"A Prazo", v.ValPra}};
  for (const auto& f : formas)
    if (f.valor > Decimal()) i.Conferir(d.EfetuarPagamento(QString::fromUtf8(f.forma), ValorNovoCaixa(f.valor)));
  return i.Conferir(d.TerminarFechamento(QStringLiteral("Volte sempre"))) >= 1;
}

}  // namespace

LeituraVendaCaixa LerVendaCaixa(int codPedSai, VendaCaixa& venda, int& codMerFaltando) {
  const ResultadoPg p = ExecutarMeu(QStringLiteral("select cod, codcli, valbru from pedsai where cod = $1"), {codPedSai});
  if (p.Linhas() == 0) return LeituraVendaCaixa::SemPedido;
  venda = {InteiroEm(p, 0, 0), InteiroEm(p, 0, 1), DecimalEm(p, 0, 2), {}};
  const ResultadoPg itens = ExecutarMeu(
      QStringLiteral("select codmer, quaven, valven from itepedsa where codped = $1 order by cod"), {codPedSai});
  for (int n = 0; n < itens.Linhas(); ++n) {
    const ResultadoPg m = ExecutarMeu(QStringLiteral("select codbar, mer, uni, aliicm from mercador where cod = $1"),
                                      {InteiroEm(itens, n, 0)});
    if (m.Linhas() == 0) {
      codMerFaltando = InteiroEm(itens, n, 0);
      return LeituraVendaCaixa::SemMercadoria;
    }
    venda.Itens.push_back({TextoEm(m, 0, 0), TextoEm(m, 0, 1), TextoEm(m, 0, 2), DecimalEm(m, 0, 3),
                           DecimalEm(itens, n, 1), DecimalEm(itens, n, 2)});
  }
  return LeituraVendaCaixa::Lida;
}

std::optional<QString> PerguntarCpfCupomNovo() {
  int botao = 0;
  QString cpf;
  PerguntarValor(QStringLiteral("Abrindo Cupom"), QStringLiteral("CPF"), QString(), 0, botao, cpf);
  if (botao != 1) return std::nullopt;
  return cpf;
}

bool ImprimirCupomNovo(ImpressoraCaixa& impressora, TrocaTef& troca, int codPedSai, const ValoresCupomCaixa& valores,
                       const QString& cpf, QString& numeroCupom, int& vCodCup, const QString& vCodConRec) {
  ImpressoraFiscal& d = impressora.Dispositivo();
  QString serie = QString(15, u' ');
  if (impressora.Conferir(d.NumeroSerie(serie)) < 1) return false;
  bool aberto = false, ok = false;
  VendaCaixa venda;
  try {
    ok = impressora.Conferir(d.AbrirCupom(cpf)) >= 1;
    aberto = ok;
    numeroCupom = QString(6, u' ');
    ok = ok && impressora.Conferir(d.NumeroCupom(numeroCupom)) >= 1;
    int codMer = 0;
    const LeituraVendaCaixa leitura = ok ? LerVendaCaixa(codPedSai, venda, codMer) : LeituraVendaCaixa::Lida;
    if (leitura == LeituraVendaCaixa::SemPedido) {
      AvisarAposTransacao(QStringLiteral("Erro ao emitir cupom"),
                          QStringLiteral("Pedido não encontrado. Código: ") + QString::number(codPedSai), 1);
      ok = false;
    } else if (leitura == LeituraVendaCaixa::SemMercadoria) {
      aberto = !impressora.CancelarCupomFiscal(QStringLiteral("Erro ao imprimir cupom. Mercadoria não encontrada."));
      ok = false;
    }
    if (ok && !VenderItensNovoCaixa(impressora, venda)) {
      aberto = !impressora.CancelarCupomFiscal(QStringLiteral("Erro ao imprimir cupom"));
      ok = false;
    }
    ok = ok && FecharNovoCaixa(impressora, valores);
    // Only authorised here: the vouchers, whose failures ask the operator,
    // are printed once the sale is committed.
    if (ok && valores.ValCar > Decimal()) ok = troca.AutorizarCartao(valores.ValCar, numeroCupom);
  } catch (const std::exception& e) {
    AvisarAposTransacao(QStringLiteral("Erro Desconhecido"), TextoDaFalha(e), 1);
    ok = false;
  }
  if (!ok) {
    // The text channel cancels first; the library's cancel when it refused.
    if (aberto && impressora.Comando({QStringLiteral("14")}) != 0) impressora.CancelarCupomFiscal(QStringLiteral("Erro ao imprimir cupom"));
    return false;
  }
  vCodCup = GravarCupomCaixa(numeroCupom.trimmed().toInt(), serie.trimmed(), venda, valores,
                             vCodConRec.trimmed().isEmpty() ? QVariant() : QVariant(vCodConRec.trimmed().toLongLong()));
  return true;
}

bool ImprimirComprovantesCupomNovo(ImpressoraCaixa& impressora, TrocaTef& troca, int codCup, const Decimal& valorCartao,
                                   DadosTef& dados) {
  // The committed coupon, as a reprint finds it: one cancelled meanwhile
  // has no voucher to print.
  const ResultadoPg c =
      ExecutarMeu(QStringLiteral("select coalesce(codimp, 0), coalesce(exc, 0) from cupom where cod = $1"), {codCup});
  if (c.Linhas() == 0 || InteiroEm(c, 0, 1) == 1) return false;
  const QString numeroCupom = QString::number(InteiroEm(c, 0, 0)).rightJustified(6, u'0');
  const RespostaTef resposta = troca.LerResposta();
  bool fechado = ImprimirComprovanteTEF(impressora, troca, valorCartao, numeroCupom, dados);
  if (fechado) {
    fechado = impressora.Conferir(impressora.Dispositivo().FecharComprovanteVinculado()) >= 1;
    while (!fechado && PerguntarNovaTentativaTef())
      fechado = impressora.Conferir(impressora.Dispositivo().FecharComprovanteVinculado()) >= 1;
  }
  // Not confirmed, the manager undoes the card payment itself.
  if (fechado) troca.RemoverResposta();
  troca.Confirmar(fechado, numeroCupom, resposta);
  return fechado;
}
