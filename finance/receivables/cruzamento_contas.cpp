#include "finance/receivables/cruzamento_contas.h"

#include <QStringList>
#include <exception>

#include "business/bloqueio_parcelas.h"
#include "business/sql_meu.h"
#include "finance/receivables/colunas_tabela.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "business/quadro.h"

namespace {

bool RecusarCruzamento(const QString& texto) {
  ExibirMensagem(QStringLiteral("Erro ao Cruzar Contas"), texto, 1, 1);
  return false;
}

// A copy of the cheque as received again: every field but its key, in
// "Carteira" and in the receivable's company.
long long CopiarChequeCruzamento(long long cheque, const QVariant& empresa) {
  const QStringList colunas = ColunasComunsTabelas(QStringLiteral("chrec"), QStringLiteral("chrec"),
                                                   {QStringLiteral("cod"), QStringLiteral("con"), QStringLiteral("codcat")});
  const QString lista = colunas.join(QStringLiteral(", "));
  return TextoEm(ExecutarMeu(QStringLiteral("insert into chrec (%1, con, codcat) select %1, 0, $2 from chrec "
                                            "where cod = $1 returning cod")
                                 .arg(lista),
                             {cheque, empresa}),
                 0, 0)
      .toLongLong();
}

// Both conditions taken again on the locked rows (the receivable's
// instalment first, the order a receipt locks in): a receipt or a reversal
// made meanwhile at another workstation refuses the offset.
void ConferirCruzamentoBloqueado(long long parcelaReceber, long long parcelaPagar) {
  const QString titulo = QStringLiteral("Erro ao Cruzar Contas");
  const ResultadoPg receber =
      ExecutarMeu(QStringLiteral("select coalesce(pag, 0) from parrec where cod = $1 for update"), {parcelaReceber});
  if (receber.Linhas() == 0 || InteiroEm(receber, 0, 0) != 0)
    throw RecusaSobBloqueio{titulo, QStringLiteral("A Conta a Receber tem que estar em aberto")};
  const ResultadoPg pagar = ExecutarMeu(
      QStringLiteral("select coalesce(pag, 0), coalesce(codforpag, 0) from parpag where cod = $1 for update"), {parcelaPagar});
  if (pagar.Linhas() == 0 || InteiroEm(pagar, 0, 0) != 1 || InteiroEm(pagar, 0, 1) != 4)
    throw RecusaSobBloqueio{titulo, QStringLiteral("A Conta a Pagar tem que ser baixada com cheque de cliente")};
}

}  // namespace

bool CruzarContasPagar(long long parcelaReceber, long long parcelaPagar) {
  const ResultadoPg pagar = ExecutarMeu(
      QStringLiteral("select coalesce(pag, 0), coalesce(codforpag, 0) from parpag where cod = $1"), {parcelaPagar});
  if (pagar.Linhas() == 0 || InteiroEm(pagar, 0, 0) != 1 || InteiroEm(pagar, 0, 1) != 4)
    return RecusarCruzamento(QStringLiteral("A Conta a Pagar tem que ser baixada com cheque de cliente"));
  const ResultadoPg receber = ExecutarMeu(
      QStringLiteral("select coalesce(p.pag, 0), r.codcat from parrec p left join receber r on r.cod = p.codrec "
                     "where p.cod = $1"),
      {parcelaReceber});
  if (receber.Linhas() == 0 || InteiroEm(receber, 0, 0) != 0)
    return RecusarCruzamento(QStringLiteral("A Conta a Receber tem que estar em aberto"));
  const QVariant empresa = receber.Nulo(0, 1) ? QVariant() : QVariant(InteiroEm(receber, 0, 1));
  try {
    TransacaoProcedimento t;
    ConferirCruzamentoBloqueado(parcelaReceber, parcelaPagar);
    const ResultadoPg cheques = ExecutarMeu(
        QStringLiteral("select ch.cod from chrec ch, chreppag rep where rep.codchrec = ch.cod and rep.codparpag = $1 "
                       "order by ch.cod"),
        {parcelaPagar});
    for (int i = 0; i < cheques.Linhas(); ++i) {
      const long long novo = CopiarChequeCruzamento(TextoEm(cheques, i, 0).toLongLong(), empresa);
      ExecutarMeu(QStringLiteral("insert into chxrec (codparrec, codchrec) values ($1, $2)"), {parcelaReceber, novo});
    }
    ExecutarMeu(QStringLiteral("update parrec set pag = 1, codforpag = 1, datpag = $2 where cod = $1"),
                {parcelaReceber, Relogio::Hoje()});
    t.Confirmar();
  } catch (const RecusaSobBloqueio& r) {
    return MostrarRecusaSobBloqueio(r);
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Erro ao Cruzar Contas"), QStringLiteral("Mensagem:|") + TextoDaFalha(e),
                   1, 1);
    return false;
  }
  ExibirMensagem(QStringLiteral("Cruzamento de Contas"), QStringLiteral("Cruzamento realizado com sucesso"), 4, 1);
  return true;
}
