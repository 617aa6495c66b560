#include "production/planning/pagamento_producao.h"

#include <QMap>
#include <QPair>
#include <QSet>
#include <exception>
#include <optional>

#include "business/bloqueio_parcelas.h"
#include "business/sql_meu.h"
#include "foundation/datas/datas.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"

namespace {

constexpr int kOrigemProducaoTerceirizada = 12;

QList<int> TransferenciasSelecionadasPagamento(const QList<LinhaPagamentoProducao>& linhas) {
  QList<int> t;
  for (const LinhaPagamentoProducao& l : linhas)
    if (l.sel && !t.contains(l.codTra)) t << l.codTra;
  return t;
}

// A transfer is paid whole: the payable would hold only the ticked rows
// while the transfer is marked paid, and the rest of the workshop's claim
// on it would never come back to the pay list.
bool TransferenciasInteirasSelecionadas(const QList<LinhaPagamentoProducao>& linhas) {
  QSet<int> marcadas, desmarcadas;
  for (const LinhaPagamentoProducao& l : linhas) (l.sel ? marcadas : desmarcadas).insert(l.codTra);
  for (const LinhaPagamentoProducao& l : linhas)
    if (marcadas.contains(l.codTra) && desmarcadas.contains(l.codTra)) {
      ExibirMensagem(QStringLiteral("Seleção Incompleta"),
                     QStringLiteral("Selecione todas as linhas da transferência %1 ou nenhuma").arg(l.codTra), 4, 1);
      return false;
    }
  return true;
}

bool VencimentoPagamentoValido(const QString& vencimento) {
  if (ValidarData(vencimento)) return true;
  ExibirMensagem(QStringLiteral("Data Inválida"), QStringLiteral("A data de pagamento não está correta"), 4, 1);
  return false;
}

// A payment of nothing would mark transfers paid and the workshop would
// lose its claim on them.
bool HaValorAPagar(const QList<LinhaPagamentoProducao>& linhas) {
  if (ValorSelecionadoPagamento(linhas) > Decimal()) return true;
  ExibirMensagem(QStringLiteral("Nada a pagar"), QStringLiteral("Selecione transferências com valor"), 4, 1);
  return false;
}

bool ValoresDoCentroConferem(const QList<int>& ordens) {
  if (LerTabelaConfig(QStringLiteral("BloCenCusDif"), QStringLiteral("1"), 1).trimmed() != QLatin1String("1"))
    return true;
  const QList<QPair<int, int>> diferentes = OrdensComValoresDiferentes(ordens);
  for (const auto& d : diferentes)
    ExibirMensagem(QStringLiteral("Valores Incorretos"),
                   QStringLiteral("Há produtos com valores diferentes para o mesmo centro de custo, não pode gerar "
                                  "Contas a Pagar. OP = ") +
                       QString::number(d.first),
                   4, 1);
  return diferentes.isEmpty();
}

[[noreturn]] void RecusarPagamentoProducao(const QString& texto) {
  throw RecusaSobBloqueio{QStringLiteral("Movimentação Cancelada"), texto};
}

// Inside the transaction: the selected transfers are locked and must still
// exist and be unpaid, so two workstations never pay one transfer twice and
// a transfer deleted meanwhile is never paid.  The transfers that answered
// the lock; a refusal otherwise.
QSet<int> BloquearTransferenciasPagamento(const QList<int>& selecionadas) {
  const ResultadoPg t = ExecutarMeu(
      QStringLiteral("select cod, coalesce(pag, 0) from transfer where cod = any($1::integer[]) order by cod for update"),
      {VetorPg(selecionadas)});
  QSet<int> bloqueadas;
  for (int l = 0; l < t.Linhas(); ++l) {
    if (InteiroEm(t, l, 1) == 1)
      RecusarPagamentoProducao(QStringLiteral("A transferência %1 já foi paga").arg(InteiroEm(t, l, 0)));
    bloqueadas.insert(InteiroEm(t, l, 0));
  }
  for (int cod : selecionadas)
    if (!bloqueadas.contains(cod))
      RecusarPagamentoProducao(QStringLiteral("A transferência %1 foi excluída em outra estação").arg(cod));
  return bloqueadas;
}

// Under the lock, every item of each selected transfer must be what the
// report read and must be in the ticked rows: a transfer is marked paid
// whole, so a row left out by a product filter, or an item added at another
// workstation after the list was drawn, would never be paid.
void ConferirItensPagamento(const PagamentoProducao& p, const QList<int>& selecionadas) {
  const QHash<int, ItensTransferencia> agora = LerItensTransferencias(selecionadas);
  QHash<int, Decimal> marcadas;
  for (const LinhaPagamentoProducao& l : p.linhas)
    if (l.sel) marcadas[l.codTra] += l.qua;
  for (int cod : selecionadas) {
    const ItensTransferencia atual = agora.value(cod);
    if (!p.lidos.contains(cod) || p.lidos.value(cod) != atual)
      RecusarPagamentoProducao(QStringLiteral("A transferência %1 mudou em outra estação").arg(cod));
    if (marcadas.value(cod) != atual.pecas)
      RecusarPagamentoProducao(QStringLiteral("A transferência %1 tem itens fora do filtro do relatório").arg(cod));
  }
}

// The unit values of the entering items that price the selected rows, read
// and held under lock until the payment is written: a value changed at
// another workstation since the report is paid as it now stands.
QHash<int, Decimal> ValoresUnitariosBloqueados(const QList<LinhaPagamentoProducao>& linhas) {
  QList<int> itens;
  for (const LinhaPagamentoProducao& l : linhas)
    if (l.sel && l.codIteVal > 0 && !itens.contains(l.codIteVal)) itens << l.codIteVal;
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod, coalesce(val, 0) from itetra where cod = any($1::integer[]) "
                                                   "order by cod for share"),
                                    {VetorPg(itens)});
  QHash<int, Decimal> valores;
  for (int l = 0; l < r.Linhas(); ++l) valores.insert(InteiroEm(r, l, 0), DecimalEm(r, l, 1));
  for (const LinhaPagamentoProducao& l : linhas)
    if (l.sel && l.codIteVal > 0 && !valores.contains(l.codIteVal))
      RecusarPagamentoProducao(QStringLiteral("O valor da transferência %1 mudou em outra estação").arg(l.codTra));
  return valores;
}

// The instalment's value: the selected rows of the transfers found under the
// lock, whose items were just found to be all of them and as the list read
// them, each at its unit value as it stands under the lock.  A sum not above
// zero (a value zeroed at another workstation since the report) refuses the
// payment, naming a transfer without value: a 0,00 payable would mark the
// transfers paid and the workshop would lose its claim on them.
Decimal ValorTransferenciasBloqueadas(const QList<LinhaPagamentoProducao>& linhas, const QSet<int>& bloqueadas) {
  const QHash<int, Decimal> valores = ValoresUnitariosBloqueados(linhas);
  Decimal soma;
  QMap<int, Decimal> porTransferencia;
  for (const LinhaPagamentoProducao& l : linhas)
    if (l.sel && bloqueadas.contains(l.codTra)) {
      const Decimal v = l.qua * valores.value(l.codIteVal);
      soma += v;
      porTransferencia[l.codTra] += v;
    }
  if (soma <= Decimal())
    for (auto t = porTransferencia.cbegin(); t != porTransferencia.cend(); ++t)
      if (t.value() <= Decimal())
        RecusarPagamentoProducao(QStringLiteral("A transferência %1 não tem valor a pagar").arg(t.key()));
  if (soma <= Decimal()) RecusarPagamentoProducao(QStringLiteral("Selecione transferências com valor"));
  return soma;
}

long long GravarPagamentoProducao(const PagamentoProducao& p, Decimal& pago) {
  const QList<int> selecionadas = TransferenciasSelecionadasPagamento(p.linhas);
  const QSet<int> bloqueadas = BloquearTransferenciasPagamento(selecionadas);
  ConferirItensPagamento(p, selecionadas);
  pago = ValorTransferenciasBloqueadas(p.linhas, bloqueadas);
  const QVariant fornecedor = p.codFor.trimmed().isEmpty() ? QVariant() : QVariant(p.codFor.trimmed().toLongLong());
  const QVariant categoria = CategoriaAtual != 0 ? QVariant(CategoriaAtual) : QVariant();
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into pagar (codfor, datlan, datemi, codcat, tipcodmov) values ($1, $2, $2, $3, $4) "
                     "returning cod"),
      {fornecedor, Relogio::Hoje(), categoria, kOrigemProducaoTerceirizada});
  const long long pagar = TextoEm(r, 0, 0).toLongLong();
  const QDate vencimento = ConverterData(p.vencimento);
  ExecutarMeu(QStringLiteral("insert into parpag (codpag, datven, pag, vlrpag) values ($1, $2, 0, $3)"),
              {pagar, vencimento, pago.TextoSimples()});
  ExecutarMeu(QStringLiteral("update transfer set pag = 1, datpag = $2, codpag = $3 where cod = any($1::integer[])"),
              {VetorPg(selecionadas), vencimento, pagar});
  return pagar;
}

}  // namespace

QHash<int, ItensTransferencia> LerItensTransferencias(const QList<int>& transferencias) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select codtra, count(*), coalesce(sum(qua), 0), round(coalesce(sum(qua * coalesce(val, 0)), 0), 4) "
                     "from itetra where codtra = any($1::integer[]) group by codtra"),
      {VetorPg(transferencias)});
  QHash<int, ItensTransferencia> itens;
  for (int l = 0; l < r.Linhas(); ++l)
    itens.insert(InteiroEm(r, l, 0), {InteiroEm(r, l, 1), DecimalEm(r, l, 2), DecimalEm(r, l, 3)});
  return itens;
}

Decimal ValorSelecionadoPagamento(const QList<LinhaPagamentoProducao>& linhas) {
  Decimal soma;
  for (const LinhaPagamentoProducao& l : linhas)
    if (l.sel) soma += l.val;
  return soma;
}

int PecasSelecionadasPagamento(const QList<LinhaPagamentoProducao>& linhas) {
  int soma = 0;
  for (const LinhaPagamentoProducao& l : linhas)
    if (l.sel) soma += static_cast<int>(l.qua.Arredondar(0).ParaDouble());
  return soma;
}

QList<QPair<int, int>> OrdensComValoresDiferentes(const QList<int>& ordens) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select codpedpro, codceldes from itetra left join transfer on transfer.cod = itetra.codtra "
                     "where codpedpro = any($1::integer[]) group by codceldes, codpedpro "
                     "having count(distinct(val)) > 1 order by codpedpro, codceldes"),
      {VetorPg(ordens)});
  QList<QPair<int, int>> d;
  for (int l = 0; l < r.Linhas(); ++l) d.append({InteiroEm(r, l, 0), InteiroEm(r, l, 1)});
  return d;
}

long long PagarTransferencias(PagamentoProducao& p) {
  if (!VencimentoPagamentoValido(p.vencimento) || !TransferenciasInteirasSelecionadas(p.linhas) ||
      !HaValorAPagar(p.linhas) || !ValoresDoCentroConferem(p.ordens))
    return 0;
  if (ExibirMensagem(QStringLiteral("Pagando Transferências"),
                     QStringLiteral("Confirma pagar as transferências selecionadas?"), 2, 2) != 1)
    return 0;
  long long pagar = 0;
  const Decimal listado = ValorSelecionadoPagamento(p.linhas);
  Decimal pago;
  std::optional<RecusaSobBloqueio> recusa;
  try {
    TransacaoGuarda transacao;
    pagar = GravarPagamentoProducao(p, pago);
    transacao.Confirmar();
  } catch (const RecusaSobBloqueio& r) {
    pagar = 0, recusa = r;
  } catch (const std::exception&) {
    pagar = 0;
  }
  p.linhas.clear();
  // The transaction is closed before anything is shown.
  if (recusa) MostrarRecusaSobBloqueio(*recusa);
  else if (pagar == 0) ExibirMensagem(QStringLiteral("Falha Inesperada"), QStringLiteral("Movimentação Cancelada"), 1, 1);
  // Paid at the values as they stand under the lock: a total other than the
  // list's is told, so the user knows what the payable holds.
  else if (pago.Arredondar(2) != listado.Arredondar(2))
    ExibirMensagem(QStringLiteral("Valores alterados"),
                   QStringLiteral("Os valores das transferências mudaram em outra estação.|Valor pago: %1 "
                                  "(a lista mostrava %2)")
                       .arg(pago.Formatar(), listado.Formatar()),
                   4, 1);
  return pagar;
}
