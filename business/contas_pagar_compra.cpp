#include "business/contas_pagar_compra.h"

#include <QDate>
#include <QStringList>
#include <functional>

#include "business/gbd.h"
#include "business/bloqueio_parcelas.h"
#include "business/quadro.h"
#include "business/receber_contas.h"
#include "business/sql_meu.h"
#include "foundation/erros.h"
#include "foundation/geral/avisos_adiados.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"

namespace {

// A failure of the purchase operation with its message.
class FalhaPagarCompra : public tMeuErroMeu {
public:
  using tMeuErroMeu::tMeuErroMeu;
};

void InserirParcelaCompra(long long pagar, const QString& numero, const QVariant& vencimento, Decimal valor) {
  ExecutarMeu(QStringLiteral("insert into parpag (numpar, codpag, datven, vlrpag, pag) values ($1, $2, $3, $4, 0)"),
              {numero, pagar, vencimento, QVariant::fromValue(valor)});
}

// The purchase's own instalments; the last header made.
long long GerarParcelasCompra(long long pedido, long long pagar, QStringList& codigos) {
  const ResultadoPg plano = ExecutarMeu(
      QStringLiteral("select dat, val, codcat from parped where codped = $1 and tip = 'C' order by dat, cod"), {pedido});
  if (plano.Linhas() == 0) {
    const ResultadoPg v = ExecutarMeu(
        QStringLiteral("select coalesce(valbru, 0) + coalesce(valimp, 0) + coalesce(valdesadi, 0) - coalesce(valdes, 0) "
                       "from pedent where cod = $1"),
        {pedido});
    InserirParcelaCompra(pagar, QStringLiteral("1"), Relogio::Hoje(), DecimalEm(v, 0, 0).Arredondar(2));
    return pagar;
  }
  for (int n = 1; n <= plano.Linhas(); ++n) {
    if (CodCatParPed && n > 1) {
      pagar = CriarPagarCompra(pedido);
      codigos << QString::number(pagar);
    }
    InserirParcelaCompra(pagar, QString::number(n), QDate::fromString(TextoEm(plano, n - 1, 0), Qt::ISODate),
                         DecimalEm(plano, n - 1, 1));
    if (CodCatParPed)
      ExecutarMeu(QStringLiteral("update pagar set codcat = $2 where cod = $1"),
                  {pagar, TextoEm(plano, n - 1, 2).isEmpty() ? QVariant() : QVariant(InteiroEm(plano, n - 1, 2))});
  }
  return pagar;
}

// The carrier's payable, when the purchase has freight instalments and a
// registered carrier.
void GerarFreteCompra(long long pedido) {
  const ResultadoPg frete = ExecutarMeu(
      QStringLiteral("select dat, val from parped where codped = $1 and tip = 'F' order by dat, cod"), {pedido});
  if (frete.Linhas() == 0) return;
  const ResultadoPg t = ExecutarMeu(
      QStringLiteral("select f.cod from trapeden t join forneced f on f.cod = t.codtrafre where t.codpedent = $1"), {pedido});
  if (t.Linhas() == 0) return;
  const long long pagar = CriarPagarFrete(pedido, TextoEm(t, 0, 0).toLongLong());
  for (int n = 1; n <= frete.Linhas(); ++n)
    InserirParcelaCompra(pagar, QString::number(n), QDate::fromString(TextoEm(frete, n - 1, 0), Qt::ISODate),
                         DecimalEm(frete, n - 1, 1));
}

// The purchase's payable, or an empty text.
QString PagarDaCompra(long long pedido) {
  const ResultadoPg existente = ExecutarMeu(
      QStringLiteral("select cod from pagar where codmov = $1 and tipcodmov = 1 order by cod limit 1"), {pedido});
  return existente.Linhas() > 0 ? TextoEm(existente, 0, 0) : QString();
}

// The rights are asked before the transaction; inside it the purchase is
// locked and its payable looked for again, so two workstations generating
// the same purchase make one payable (the second gets the first one's).
QString GerarPagarCompraLocal(long long pedido) {
  if (const QString existente = PagarDaCompra(pedido); !existente.isEmpty()) return existente;
  const bool temPlano =
      ExecutarMeu(QStringLiteral("select 1 from movplaco where codmov = $1 and tipmov = 4 limit 1"), {pedido}).Linhas() > 0;
  if (!temPlano && !VerificarPermissao(QStringLiteral("GerFinSemPlaCon"), QStringLiteral("CadPedEnt")))
    throw FalhaPagarCompra(QStringLiteral("Não pode gerar finaceiro sem Plano de Contas"));
  TransacaoProcedimento transacao;
  if (ExecutarMeu(QStringLiteral("select 1 from pedent where cod = $1 for update"), {pedido}).Linhas() == 0)
    throw FalhaPagarCompra(QStringLiteral("Erro ao gerar Conta a Receber. Pedido não Encontrado"));
  if (const QString existente = PagarDaCompra(pedido); !existente.isEmpty()) {
    transacao.Confirmar();
    return existente;
  }
  QStringList codigos;
  try {
    long long pagar = CriarPagarCompra(pedido);
    codigos << QString::number(pagar);
    ExecutarMeu(QStringLiteral("update pedent set bai = 1 where cod = $1"), {pedido});
    pagar = GerarParcelasCompra(pedido, pagar, codigos);
    GerarFreteCompra(pedido);
    QList<long long> cabecalhos;
    for (const QString& c : codigos) cabecalhos << c.toLongLong();
    RatearPlanoContasCompra(pedido, cabecalhos);
  } catch (const EDatabaseError& e) {
    throw FalhaPagarCompra(QStringLiteral("Erro ao gerar Conta a Receber.|Mensagem:|") + TextoDaFalha(e));
  }
  transacao.Confirmar();
  return codigos.join(u'|');
}

QVariant CodigoTexto(const QString& texto) {
  bool ok = false;
  const long long c = texto.trimmed().toLongLong(&ok);
  return ok ? QVariant(c) : QVariant();
}

void ViolacaoPagar(const QString& tabela, const QString& codigo) {
  AvisarAposTransacao(QStringLiteral("Tabela de Dados Violada"),
                      QStringLiteral("Tabela:") + tabela + QStringLiteral("|Código:") + codigo);
}

// The common end of the three cancellations: refused while an instalment
// is paid; else the origin released and the payable deleted together.  The
// instalments are locked and looked at inside the deleting transaction, so
// a payment made at another workstation meanwhile refuses the cancellation
// instead of being deleted with its instalment.  Joined to a caller's
// transaction it answers false and its message waits for that transaction
// to close.
bool ExcluirPagarOrigem(const QVariant& pagar, const std::function<void()>& liberarOrigem,
                        const std::function<void()>& depois = {}) {
  try {
    TransacaoProcedimento transacao;
    ExigirParcelasAbertas(LadoParcelas::Pagar, QStringLiteral("codpag = $1"), {pagar},
                          QStringLiteral("Movimento Cancelado"), QStringLiteral("Existem parcelas pagas|Não pode estornar"));
    liberarOrigem();
    ExecutarMeu(QStringLiteral("delete from parpag where codpag = $1"), {pagar});
    ExecutarMeu(QStringLiteral("delete from pagar where cod = $1"), {pagar});
    if (depois) depois();
    transacao.Confirmar();
    return true;
  } catch (const RecusaSobBloqueio& r) {
    return MostrarRecusaSobBloqueio(r);
  } catch (const std::exception&) {
    AvisarAposTransacao(QStringLiteral("Erro Desconhecido"), QStringLiteral("Tente Novamente"));
    return false;
  }
}

bool PagarExiste(const QVariant& pagar) {
  return !pagar.isNull() && ExecutarMeu(QStringLiteral("select 1 from pagar where cod = $1"), {pagar}).Linhas() > 0;
}

bool ModuloVendas() { return RegCli.Cadastro[EmpresaAtual].Vendas; }

}  // namespace

long long CriarPagarCompra(long long PedidoEntrada) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into pagar (codfor, tipcodmov, codmov, doc, datemi, datlan, codcat) "
                     "select codfor, 1, cod, coalesce(nullif(trim(numnot), ''), nullif(trim(numped), ''), 'Com ' || cod), "
                     "dat, $2, codcat from pedent where cod = $1 returning cod"),
      {PedidoEntrada, Relogio::Hoje()});
  return TextoEm(r, 0, 0).toLongLong();
}

long long CriarPagarFrete(long long PedidoEntrada, long long Transportadora) {
  const long long pagar = CriarPagarCompra(PedidoEntrada);
  ExecutarMeu(QStringLiteral("update pagar set codfor = $2, obs = $3 where cod = $1"),
              {pagar, Transportadora, QStringLiteral("Frete gerado a partir da compra ") + QString::number(PedidoEntrada)});
  return pagar;
}

void CopiarPlanoContasCompra(long long PedidoEntrada, long long Pagar) { RatearPlanoContasCompra(PedidoEntrada, {Pagar}); }

// Each allocation row is split over the headers by their share of the
// headers' total (to the cent, the remainder on the last), so the purchase
// is counted once however many headers it became.
void RatearPlanoContasCompra(long long PedidoEntrada, const QList<long long>& Pagares) {
  if (Pagares.isEmpty()) return;
  const ResultadoPg rateio = ExecutarMeu(
      QStringLiteral("select codplacon, codcencus, val from movplaco where codmov = $1 and tipmov = 4 order by cod"),
      {PedidoEntrada});
  if (rateio.Linhas() == 0) return;
  QList<Decimal> totais;
  Decimal total;
  for (long long pagar : Pagares) {
    totais << DecimalEm(ExecutarMeu(QStringLiteral("select coalesce(sum(vlrpag), 0) from parpag where codpag = $1"), {pagar}),
                        0, 0);
    total += totais.last();
  }
  QList<Decimal> dados(rateio.Linhas());
  for (int h = 0; h < Pagares.size(); ++h) {
    const bool ultimo = h == Pagares.size() - 1;
    for (int l = 0; l < rateio.Linhas(); ++l) {
      const Decimal valor = DecimalEm(rateio, l, 2);
      const Decimal parte = ultimo ? valor - dados[l]
                            : total == Decimal() ? (valor / Decimal(int(Pagares.size()))).Arredondar(2)
                                                 : (valor * totais[h] / total).Arredondar(2);
      dados[l] += parte;
      ExecutarMeu(QStringLiteral("insert into movplaco (codmov, tipmov, dat, codplacon, codcencus, val) "
                                 "values ($1, 2, (select datemi from pagar where cod = $1), $2, $3, $4)"),
                  {Pagares[h], TextoEm(rateio, l, 0).isEmpty() ? QVariant() : QVariant(InteiroEm(rateio, l, 0)),
                   TextoEm(rateio, l, 1).isEmpty() ? QVariant() : QVariant(InteiroEm(rateio, l, 1)),
                   QVariant::fromValue(parte)});
    }
    CorrigirPlanoContasParcela(static_cast<int>(Pagares[h]), 2);
  }
}

bool CadastrarContaPagarComCodigoPedidoEntrada(const QString& PedidoEntrada, QString& Resultado) {
  Resultado.clear();
  if (UsarGBD) {
    const RespostaGBD resposta =
        ExecutarComandoGBD(QStringLiteral("CadastrarContaPagarComCodigoPedidoEntrada"), {PedidoEntrada}, true);
    if (!resposta.ok) {
      UltimaMensagemErro = resposta.mensagem;
      return false;
    }
    Resultado = resposta.Resultado();
    return !Resultado.isEmpty();
  }
  try {
    const QVariant pedido = CodigoTexto(PedidoEntrada);
    if (pedido.isNull()) throw FalhaPagarCompra(QStringLiteral("Erro ao gerar Conta a Receber. Pedido não Encontrado"));
    Resultado = GerarPagarCompraLocal(pedido.toLongLong());
  } catch (const FalhaPagarCompra& e) {
    UltimaMensagemErro = e.Mensagem();
    return false;
  } catch (const std::exception& e) {
    UltimaMensagemErro = QStringLiteral("Erro ao gerar Conta a Receber.|Mensagem:|") + TextoDaFalha(e);
    return false;
  }
  UltimaMensagemErro.clear();
  return true;
}

bool EstornarComissao(const QString& Comissao) {
  const QVariant comissao = CodigoTexto(Comissao);
  const ResultadoPg c = comissao.isNull() ? ResultadoPg()
                                          : ExecutarMeu(QStringLiteral("select codpag from comissao where cod = $1"), {comissao});
  if (c.Linhas() == 0) {
    ViolacaoPagar(QStringLiteral("Comissão"), Comissao);
    return false;
  }
  const QVariant pagar = CodigoTexto(TextoEm(c, 0, 0));
  if (!PagarExiste(pagar)) {
    ViolacaoPagar(QStringLiteral("Pagar"), TextoEm(c, 0, 0));
    return false;
  }
  return ExcluirPagarOrigem(
      pagar,
      [&] {
        if (ModuloVendas()) {
          ExecutarMeu(QStringLiteral("update pedsai set codcom = 0 where codcom = $1"), {comissao});
          ExecutarMeu(QStringLiteral("update venven set codcom = 0 where codcom = $1"), {comissao});
        }
        ExecutarMeu(QStringLiteral("update parrec set codcom = 0 where codcom = $1"), {comissao});
        // The auxiliary sellers' shares of received instalments are marked
        // by rows of their own: gone with the commission, they are pending
        // again.
        ExecutarMeu(QStringLiteral("delete from comvenparrec where codcom = $1"), {comissao});
        // Likewise the links of a commission paid on receipts per seller.
        ExecutarMeu(QStringLiteral("delete from comparrec where codcom = $1"), {comissao});
      },
      [&] { ExecutarMeu(QStringLiteral("delete from comissao where cod = $1"), {comissao}); });
}

bool EstornarMaoObra(const QString& Pagar) {
  const QVariant pagar = CodigoTexto(Pagar);
  if (!PagarExiste(pagar)) {
    ViolacaoPagar(QStringLiteral("Pagar"), Pagar);
    return false;
  }
  return ExcluirPagarOrigem(pagar, [&] {
    if (ModuloVendas()) ExecutarMeu(QStringLiteral("update maoobr set codpag = 0 where codpag = $1"), {pagar});
  });
}

bool EstornarPagarTransferencia(const QString& Pagar) {
  const QVariant pagar = CodigoTexto(Pagar);
  if (!PagarExiste(pagar)) {
    ExibirMensagem(QStringLiteral("Erro ao excluir!"),
                   QStringLiteral("Não foi encontrado o código ") + Pagar +
                       QStringLiteral(" na tabela Pagar. Entre em contato com o suporte."),
                   1, 1);
    return false;
  }
  return ExcluirPagarOrigem(pagar, [&] {
    if (RegCli.Cadastro[EmpresaAtual].Producao)
      ExecutarMeu(QStringLiteral("update transfer set pag = null, datpag = null, codpag = null where codpag = $1"), {pagar});
  });
}
