#include "finance/treasury/caixa/venda_tef.h"

#include <exception>
#include <optional>

#include "business/bloqueio_parcelas.h"
#include "business/contas_receber.h"
#include "business/estoque.h"
#include "business/log_programa.h"
#include "business/quadro.h"
#include "business/recebimento.h"
#include "business/sql_meu.h"
#include "business/tipos_caixa.h"
#include "finance/treasury/caixa/cancelar_cupom.h"
#include "finance/treasury/caixa/comprovante_tef.h"
#include "finance/treasury/caixa/cupom_caixa.h"
#include "finance/treasury/caixa/impressora_caixa.h"
#include "finance/treasury/caixa/lancamentos_caixa.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/avisos_adiados.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/texto/formato_n.h"
#include "platform/tef.h"

namespace {

// The reason a step failed; shown once the transaction has rolled back.
struct RecusaVendaTef {
  QString titulo, texto;
  int imagem = 1;
};

RecusaVendaTef MotivoVendaTef(const QString& motivo) {
  return {QStringLiteral("Movimento não efetuado"), motivo};
}

QString ValorVendaTef(const Decimal& v) { return FormatoN(static_cast<long double>(v.ParaDouble())); }

struct ContaVendaTef {
  long long cod = 0;
  int codCli = 0;
  Decimal aberto;            // the open instalments' sum
  long long ultima = 0;      // the last open instalment
  Decimal valorUltima;
  QDate vencimentoUltima;
};

std::optional<ContaVendaTef> LerContaVendaTef(const QString& where, const QVariant& chave) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod, coalesce(codcli, 0) from receber where ") + where +
                                        QStringLiteral(" order by cod desc limit 1"),
                                    {chave});
  if (r.Linhas() == 0) return std::nullopt;
  ContaVendaTef c{TextoEm(r, 0, 0).toLongLong(), InteiroEm(r, 0, 1), {}, 0, {}, {}};
  const ResultadoPg p = ExecutarMeu(QStringLiteral("select cod, coalesce(vlrpag, 0), datven from parrec where codrec = $1 "
                                                   "and coalesce(pag, 0) = 0 order by cod"),
                                    {c.cod});
  for (int i = 0; i < p.Linhas(); ++i) {
    c.aberto += DecimalEm(p, i, 1);
    c.ultima = TextoEm(p, i, 0).toLongLong();
    c.valorUltima = DecimalEm(p, i, 1);
    c.vencimentoUltima = QDate::fromString(TextoEm(p, i, 2), Qt::ISODate);
  }
  return c;
}

// The comparison box's text when the receivable does not match the order.
std::optional<RecusaVendaTef> CompararContaVendaTef(int codPedSai, const ContaVendaTef& conta) {
  const ResultadoPg p = ExecutarMeu(
      QStringLiteral("select coalesce(codcli, 0), coalesce(valliq, 0), coalesce(valbru, 0) from pedsai where cod = $1"),
      {codPedSai});
  if (p.Linhas() == 0) return MotivoVendaTef(QStringLiteral("Pedido não encontrado."));
  if (InteiroEm(p, 0, 0) == conta.codCli && ValorVendaTef(DecimalEm(p, 0, 1)) == ValorVendaTef(conta.aberto))
    return std::nullopt;
  return RecusaVendaTef{
      QStringLiteral("Erro ao criar conta a receber"),
      QStringLiteral("A conta a receber já existe|com valor ou Cliente diferente. ||Efetue Recebimento de Parcela.|"
                     "Número da Conta:") +
          QString::number(conta.cod) + QStringLiteral("||") + QStringLiteral("Cliente do Pedido:  ") +
          QString::number(InteiroEm(p, 0, 0)) + QStringLiteral("|") + QStringLiteral("Cliente da Conta:   ") +
          QString::number(conta.codCli) + QStringLiteral("|") + QStringLiteral("Vlr Bruto do Pedido:") +
          ValorVendaTef(DecimalEm(p, 0, 2)) + QStringLiteral("|") + QStringLiteral("Vlr Bruto da Conta: ") +
          ValorVendaTef(conta.valorUltima),
      4};
}

// One part of the payment received on the instalment through the shared
// receipt, in the operator's name (the register holds its right).
long long ReceberParteTef(long long parcela, const Decimal& valorParcela, const QDate& vencimento, const QDate& dat,
                          int forma, const Decimal& valor, bool maisPartes, TDataSet* cheques) {
  RecusaSobBloqueio falha;
  const int resto = BaixarContasReceber(QString::number(parcela), valor, forma, valor - valorParcela,
                                        dat.toString(QStringLiteral("dd/MM/yyyy")), QString(),
                                        vencimento.toString(QStringLiteral("dd/MM/yyyy")), Decimal(-1), maisPartes,
                                        cheques, 0, falha, AutorizacaoRecebimento::CaixaAutorizado);
  if (resto < 0) throw RecusaVendaTef{falha.titulo.isEmpty() ? QStringLiteral("Movimento não efetuado") : falha.titulo,
                                      falha.texto.isEmpty() ? QStringLiteral("Pagamento não efetuado") : falha.texto};
  return resto;
}

long long NovaParcelaTef(long long codRec, const QDate& vencimento, const Decimal& valor, std::optional<int> forma) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into parrec (codrec, datven, vlrpag, pag, codforpag) values ($1, $2, $3::numeric, 0, $4) "
                     "returning cod"),
      {codRec, vencimento, valor.TextoSimples(), forma ? QVariant(*forma) : QVariant()});
  return TextoEm(r, 0, 0).toLongLong();
}

void LancarTef(int codCai, const QDate& dat, int tipo, const QString& campo, long long codCon, const Decimal& valor) {
  if (!AtuCai(codCai, dat, tipo, campo, codCon, valor))
    throw MotivoVendaTef(QStringLiteral("Não foi possível lançar no caixa."));
}

// The payment posted on the receivable: cash and cheque received (each
// leaving the rest open), card and deferred parts as new open instalments
// replacing what is left.
void PostarPagamentoTef(int codCai, const QDate& dat, const ContaVendaTef& conta, PagamentoCaixa& pagamento) {
  EntradaPagamentoCaixa& e = pagamento.entrada;
  const Decimal prazo = pagamento.figuras.ValPra;
  DescontarTrocoCaixa(pagamento.figuras.ValTro, e.ValDin, e.ValChe);
  Decimal somaParcelas;
  for (const ParcelaPrazoCaixa& p : pagamento.parcelas) somaParcelas += p.Val;
  if (prazo > Decimal(0) && somaParcelas != prazo)
    throw RecusaVendaTef{QStringLiteral("Erro ao efetivar pagamento"), QStringLiteral("O total das parcelas difere do valor a prazo.")};
  long long parcela = conta.ultima;
  Decimal valorParcela = conta.valorUltima;
  if (e.ValDin > Decimal(0)) {
    const long long resto = ReceberParteTef(parcela, valorParcela, conta.vencimentoUltima, dat, 2, e.ValDin,
                                            e.ValChe + e.ValCar + prazo > Decimal(0), nullptr);
    LancarTef(codCai, dat, TipoCaixa::RctoDinheiro, CampoSaldoDinheiro, parcela, e.ValDin);
    if (resto > 0) parcela = resto;
    valorParcela -= e.ValDin;
  }
  if (e.ValChe > Decimal(0)) {
    QStringList codigos;
    for (const ChequeCaixa& c : pagamento.cheques)
      codigos << TextoEm(ExecutarMeu(QStringLiteral("insert into chrec (codban, age, numcon, ch, vlr, datpre, datemi, con) "
                                                    "values ($1, $2, $3, $4, $5::numeric, $6, $7, -1) returning cod"),
                                     {c.CodBan, c.Age, c.NumCon, c.Ch, c.Vlr.TextoSimples(), c.DatPre, dat}),
                         0, 0);
    Consulta cheques;
    cheques.SQL << (QStringLiteral("select * from chrec where cod in (") + (codigos.isEmpty() ? QStringLiteral("0") : codigos.join(u',')) +
                    QStringLiteral(") order by cod"));
    cheques.Open();
    const long long resto = ReceberParteTef(parcela, valorParcela, conta.vencimentoUltima, dat, 1, e.ValChe,
                                            e.ValCar + prazo > Decimal(0), &cheques);
    LancarTef(codCai, dat, TipoCaixa::RctoCheque, CampoSaldoCheque, parcela, e.ValChe);
    if (resto > 0) parcela = resto;
  }
  bool apagada = false;
  if (e.ValCar > Decimal(0)) {
    LancarTef(codCai, dat, TipoCaixa::RctoCartao, QString(), NovaParcelaTef(conta.cod, conta.vencimentoUltima, e.ValCar, 3),
              e.ValCar);
    ExecutarMeu(QStringLiteral("delete from parrec where cod = $1 and coalesce(pag, 0) = 0"), {parcela});
    apagada = true;
  }
  if (prazo > Decimal(0)) {
    for (const ParcelaPrazoCaixa& p : pagamento.parcelas)
      LancarTef(codCai, dat, TipoCaixa::GerouParcelas, QString(), NovaParcelaTef(conta.cod, p.DatVen, p.Val, std::nullopt), p.Val);
    if (!apagada) ExecutarMeu(QStringLiteral("delete from parrec where cod = $1 and coalesce(pag, 0) = 0"), {parcela});
  }
}

// The payment dialog splits the whole sale: the receivable's open
// instalments (one per row of the order's plan) become the last one, worth
// their sum, which the payment then settles and replaces.  Settling only
// the last one would leave the earlier ones open besides the payment's.
void UnirParcelasAbertasTef(ContaVendaTef& conta) {
  ExecutarMeu(QStringLiteral("delete from parrec where codrec = $1 and coalesce(pag, 0) = 0 and cod <> $2"),
              {conta.cod, conta.ultima});
  ExecutarMeu(QStringLiteral("update parrec set vlrpag = $2::numeric where cod = $1"), {conta.ultima, conta.aberto.TextoSimples()});
  conta.valorUltima = conta.aberto;
}

void MarcarLogVendaTef(const char* marcador) {
  if (LogProgramaAtivo()) GravarLog(QString::fromLatin1(marcador));
}

// After the commit, with nothing locked while the printer's questions wait:
// the card vouchers, then the drawer.  Vouchers given up leave the card
// unconfirmed, so the committed sale is undone as "Cancelar Último Cupom"
// undoes it.
bool ConcluirVendaTef(ImpressoraCaixa& impressora, TrocaTef& troca, const CaixaComputador& caixa, const QDate& dat,
                      int codCup, const EntradaPagamentoCaixa& e) {
  if (caixa.Cup == 1 && e.ValCar > Decimal(0)) {
    DadosTef dados;
    if (!ImprimirComprovantesCupomNovo(impressora, troca, codCup, e.ValCar, dados)) {
      const bool desfeita = CancelarUltimoCupom(impressora, VarianteCaixa::CaixaTef, caixa.Cod, dat);
      ExibirMensagem(QStringLiteral("Erro na autorização do cartão"),
                     desfeita ? QStringLiteral("O comprovante do cartão não foi impresso. A venda foi cancelada.")
                              : QStringLiteral("O comprovante do cartão não foi impresso. Cancele o último cupom."),
                     1, 1);
      return false;
    }
  }
  if (e.ValDin > Decimal(0) || e.ValChe > Decimal(0)) impressora.AbrirGaveta();
  return true;
}

}  // namespace

bool PostarParcelaTef(int codCai, const QDate& dat, long long parcela, PagamentoCaixa pagamento) {
  const ResultadoPg p = ExecutarMeu(
      QStringLiteral("select codrec, coalesce(vlrpag, 0), datven from parrec where cod = $1 and coalesce(pag, 0) = 0"),
      {parcela});
  if (p.Linhas() == 0) return false;
  ContaVendaTef conta;
  conta.cod = TextoEm(p, 0, 0).toLongLong();
  conta.ultima = parcela;
  conta.aberto = conta.valorUltima = DecimalEm(p, 0, 1);
  conta.vencimentoUltima = QDate::fromString(TextoEm(p, 0, 2), Qt::ISODate);
  try {
    PostarPagamentoTef(codCai, dat, conta, pagamento);
    return true;
  } catch (const RecusaVendaTef& r) {
    AvisarAposTransacao(r.titulo, r.texto, r.imagem);
    return false;
  }
}

bool ConferirContaDoPedidoTef(int codPedSai) {
  const auto conta = LerContaVendaTef(QStringLiteral("codped = $1"), codPedSai);
  if (!conta) return true;
  const auto recusa = CompararContaVendaTef(codPedSai, *conta);
  if (recusa) ExibirMensagem(recusa->titulo, recusa->texto, recusa->imagem, 1);
  return !recusa;
}

bool PagamentoTefAceito(const PagamentoCaixa& pagamento) {
  if (pagamento.entrada.ValCar <= Decimal(0) || pagamento.figuras.ValTro <= Decimal(0)) return true;
  ExibirMensagem(QStringLiteral("Erro ao efetivar pagamento"),
                 QStringLiteral("Venda envolvendo TEF, não permite troco no Cupom Fiscal"), 1, 1);
  return false;
}

bool EfetuarVendaTef(ImpressoraCaixa& impressora, TrocaTef& troca, const CaixaComputador& caixa, const QDate& dat,
                     int codPedSai, PagamentoCaixa pagamento, QString& vCodConRec) {
  // Asked before the transaction: nothing waits on the operator while the
  // sale's rows are locked.
  std::optional<QString> cpf;
  if (caixa.Cup == 1 && !(cpf = PerguntarCpfCupomNovo())) return false;
  std::optional<RecusaVendaTef> recusa;
  bool impresso = false;
  int codCup = 0;
  try {
    TransacaoGuarda t;
    MarcarLogVendaTef("2012");
    const ResultadoPg p = ExecutarMeu(
        QStringLiteral("select coalesce(notfisimp, 0) from pedsai where cod = $1 for update"), {codPedSai});
    if (p.Linhas() == 0) throw MotivoVendaTef(QStringLiteral("Pedido não encontrado."));
    if (InteiroEm(p, 0, 0) == 1) throw MotivoVendaTef(QStringLiteral("A venda já possui documento fiscal."));
    if (!BaixarEstoque(true, false, codPedSai)) throw MotivoVendaTef(QStringLiteral("Erro ao baixar estoque."));
    MarcarLogVendaTef("2019");
    if (!GerarContaReceber(QString::number(codPedSai), QStringLiteral("pedsai"), vCodConRec) || vCodConRec.trimmed().isEmpty())
      throw MotivoVendaTef(QStringLiteral("Erro ao gerar a conta a receber."));
    const QString primeira = vCodConRec.split(u'|', Qt::SkipEmptyParts).value(0).trimmed();
    auto conta = LerContaVendaTef(QStringLiteral("cod = $1"), primeira.toLongLong());
    if (!conta) throw MotivoVendaTef(QStringLiteral("A conta a receber criada não foi localizada"));
    if (const auto diferente = CompararContaVendaTef(codPedSai, *conta)) throw *diferente;
    UnirParcelasAbertasTef(*conta);
    MarcarLogVendaTef("2020");
    PostarPagamentoTef(caixa.Cod, dat, *conta, pagamento);
    MarcarLogVendaTef("2031");
    if (caixa.Cup == 1) {
      const EntradaPagamentoCaixa& e = pagamento.entrada;
      const FigurasPagamentoCaixa& f = pagamento.figuras;
      // Discount and increase each whole: the printer nets them.
      const ValoresCupomCaixa valores{f.ValPorDes + e.ValDes, f.ValPorJur + e.ValJur, f.ValPra, e.ValCar, e.ValChe, e.ValDin};
      QString numero;
      if (!ImprimirCupomNovo(impressora, troca, codPedSai, valores, *cpf, numero, codCup, primeira))
        throw MotivoVendaTef(QStringLiteral("O cartão não foi autorizado."));
      impresso = true;
      MarcarLogVendaTef("2038");
      ExecutarMeu(QStringLiteral("update pedsai set notfisimp = 1 where cod = $1"), {codPedSai});
    }
    MarcarLogVendaTef("2042");
    t.Confirmar();
  } catch (const RecusaVendaTef& r) {
    recusa = r;
  } catch (const std::exception& e) {
    recusa = MotivoVendaTef(TextoDaFalha(e));
  }
  if (recusa) {
    if (impresso) impressora.CancelarCupomFiscal(QStringLiteral("Movimento não efetuado"));
    MarcarLogVendaTef("2054");
    ExibirMensagem(recusa->titulo, recusa->texto, recusa->imagem, 1);
    return false;
  }
  MarcarLogVendaTef("2050");
  return ConcluirVendaTef(impressora, troca, caixa, dat, codCup, pagamento.entrada);
}
