#include "production/planning/pagamento_producao.h"

#include <QPair>
#include <exception>
#include <stdexcept>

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

// Inside the transaction: the transfers are locked and must still be
// unpaid, so two workstations never pay the same transfer twice.
long long GravarPagamentoProducao(const PagamentoProducao& p) {
  const QString transferencias = VetorPg(TransferenciasSelecionadasPagamento(p.linhas));
  const ResultadoPg t = ExecutarMeu(
      QStringLiteral("select cod, pag from transfer where cod = any($1::integer[]) order by cod for update"),
      {transferencias});
  for (int l = 0; l < t.Linhas(); ++l)
    if (InteiroEm(t, l, 1) == 1)
      throw std::runtime_error("a transferência " + TextoEm(t, l, 0).toStdString() + " já foi paga");
  const QVariant fornecedor = p.codFor.trimmed().isEmpty() ? QVariant() : QVariant(p.codFor.trimmed().toLongLong());
  const QVariant categoria = CategoriaAtual != 0 ? QVariant(CategoriaAtual) : QVariant();
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into pagar (codfor, datlan, datemi, codcat, tipcodmov) values ($1, $2, $2, $3, $4) "
                     "returning cod"),
      {fornecedor, Relogio::Hoje(), categoria, kOrigemProducaoTerceirizada});
  const long long pagar = TextoEm(r, 0, 0).toLongLong();
  const QDate vencimento = ConverterData(p.vencimento);
  ExecutarMeu(QStringLiteral("insert into parpag (codpag, datven, pag, vlrpag) values ($1, $2, 0, $3)"),
              {pagar, vencimento, ValorSelecionadoPagamento(p.linhas).TextoSimples()});
  ExecutarMeu(QStringLiteral("update transfer set pag = 1, datpag = $2, codpag = $3 where cod = any($1::integer[])"),
              {transferencias, vencimento, pagar});
  return pagar;
}

}  // namespace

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
  if (!VencimentoPagamentoValido(p.vencimento) || !HaValorAPagar(p.linhas) || !ValoresDoCentroConferem(p.ordens))
    return 0;
  if (ExibirMensagem(QStringLiteral("Pagando Transferências"),
                     QStringLiteral("Confirma pagar as transferências selecionadas?"), 2, 2) != 1)
    return 0;
  long long pagar = 0;
  try {
    TransacaoGuarda transacao;
    pagar = GravarPagamentoProducao(p);
    transacao.Confirmar();
  } catch (const std::exception&) {
    pagar = 0;
  }
  p.linhas.clear();
  if (pagar == 0) ExibirMensagem(QStringLiteral("Falha Inesperada"), QStringLiteral("Movimentação Cancelada"), 1, 1);
  return pagar;
}
