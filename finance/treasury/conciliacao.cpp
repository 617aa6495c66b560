#include "finance/treasury/conciliacao.h"

#include <QVariant>

#include "business/saldo_conta.h"
#include "business/sql_meu.h"
#include "foundation/datas/calendario.h"
#include "foundation/geral/transacao.h"

namespace {

constexpr int kTamanhoDocumentoConciliacao = 45;

QDate DataConciliacao(const ResultadoPg& r, int linha, int coluna) {
  return QDate::fromString(r.Texto(linha, coluna).left(10), QStringLiteral("yyyy-MM-dd"));
}

// The issued cheque, under its row lock when the clearing decides on it.
ChequeEmitido LerChequeEmitidoConciliacao(int conta, const QString& numero, bool travar) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(vlr, 0), coalesce(con, 0), rtrim(nom), datpre from chemi "
                     "where codcc = $1 and trim(ch) = $2") +
          (travar ? QStringLiteral(" for update") : QString()),
      {conta, numero.trimmed()});
  ChequeEmitido c;
  if (r.Linhas() == 0) return c;
  c.existe = true;
  c.vlr = DecimalEm(r, 0, 0);
  c.conciliado = InteiroEm(r, 0, 1) != 0;
  c.nome = TextoEm(r, 0, 2);
  c.datPre = DataConciliacao(r, 0, 3);
  return c;
}

ChequeEmitido ChequeTravadoConciliacao(int conta, const QString& numero) {
  return LerChequeEmitidoConciliacao(conta, numero, true);
}

bool ContaTravadaConciliacao(int conta) {
  return ExecutarMeu(QStringLiteral("select cod from cc where cod = $1 for update"), {conta}).Linhas() > 0;
}

void ReabrirParcelasPagarConciliacao(int lancamento) {
  ExecutarMeu(QStringLiteral("update parpag set pag = 0, datpag = null, vlrdif = null, "
                             "codforpag = case when exists (select 1 from parpagcc x where x.codparpag = parpag.cod) "
                             "then codforpag end where codlancc = $1"),
              {lancamento});
}

void ReabrirParcelasReceberConciliacao(int lancamento) {
  ExecutarMeu(QStringLiteral("update parrec set pag = 0, codforpag = null, datpag = null, vlrdif = null "
                             "where codlancc = $1"),
              {lancamento});
}

// False when a deposited cheque is missing: the data need reindexing.
bool DesfazerDepositoConciliacao(int lancamento) {
  const ResultadoPg depositos =
      ExecutarMeu(QStringLiteral("select d.cod, c.cod from chrecdep d left join chrec c on c.cod = d.codchrec "
                                 "where d.codlancc = $1 order by d.cod"),
                  {lancamento});
  for (int i = 0; i < depositos.Linhas(); ++i)
    if (TextoEm(depositos, i, 1).isEmpty()) return false;
  ExecutarMeu(QStringLiteral("update chrec set con = 0 where cod in (select codchrec from chrecdep where codlancc = $1)"),
              {lancamento});
  ExecutarMeu(QStringLiteral("delete from chrecdep where codlancc = $1"), {lancamento});
  return true;
}

}  // namespace

bool DataLancamentoDistante(const QDate& data, const QDate& hoje) { return qAbs(data.daysTo(hoje)) > 90; }

QDate PropostaConfirmarSaldo(const QDate& hoje) {
  const QDate d = hoje.addDays(-DiasDoMes(1, hoje));
  return QDate(d.year(), d.month(), d.daysInMonth());
}

QString DocumentoOrigemTransferencia(const QString& digitado, int destino, bool livroCaixa) {
  if (livroCaixa) return (digitado + QStringLiteral(" Transf: %1").arg(destino)).left(kTamanhoDocumentoConciliacao);
  return digitado.isEmpty() ? QStringLiteral(" Transf: %1").arg(destino) : digitado;
}

QString DocumentoDestinoTransferencia(int origem, const QString& digitadoNoDialogo) {
  QString doc = QStringLiteral("Transf: %1").arg(origem);
  if (!digitadoNoDialogo.isEmpty()) doc += QStringLiteral(" - ") + digitadoNoDialogo;
  return doc.left(kTamanhoDocumentoConciliacao);
}

ChequeEmitido LerChequeEmitido(int conta, const QString& numero) {
  return LerChequeEmitidoConciliacao(conta, numero, false);
}

ResultadoMovimento LancarMovimentoBanco(const MovimentoBanco& m) {
  TransacaoGuarda t;
  if (m.tipo == TipoTransferencia && !ContaTravadaConciliacao(m.destino)) return ResultadoMovimento::DestinoInexistente;
  LancamentoConta l{m.conta, m.data, m.tipo, m.valor, m.documento.left(kTamanhoDocumentoConciliacao), std::nullopt};
  if (m.tipo == TipoCheque) {
    const ChequeEmitido cheque = ChequeTravadoConciliacao(m.conta, m.documento);
    if (cheque.existe) {
      if (cheque.conciliado) return ResultadoMovimento::ChequeJaConciliado;
      ExecutarMeu(QStringLiteral("update chemi set con = 1, datcon = $3 where codcc = $1 and trim(ch) = $2"),
                  {m.conta, m.documento.trimmed(), m.data});
      l.valor = Decimal();
      l.movimentoSaldo = -cheque.vlr;
    }
  }
  LancarContaCorrente(l);
  if (m.tipo == TipoTransferencia)
    LancarContaCorrente({m.destino, m.data, TipoDeposito, -m.valor, m.documentoDestino, std::nullopt});
  t.Confirmar();
  return ResultadoMovimento::Lancado;
}

QList<LancamentoPendente> LancamentosPendentes(int conta) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select l.cod, l.datlan, rtrim(l.doc), l.codtipcc, rtrim(t.tipcc), coalesce(l.vlr, 0), "
                     "  c.vlr, c.ch is null "
                     "from lancc l join tipcc t on t.cod = l.codtipcc "
                     "left join chemi c on l.codtipcc = 1 and coalesce(l.vlr, 0) = 0 and c.codcc = l.codcc "
                     "  and trim(c.ch) = trim(l.doc) "
                     "where l.codcc = $1 and l.tem = 1 order by l.datlan, l.cod"),
      {conta});
  QList<LancamentoPendente> lista;
  for (int i = 0; i < r.Linhas(); ++i) {
    LancamentoPendente p;
    p.cod = InteiroEm(r, i, 0);
    p.data = DataConciliacao(r, i, 1);
    p.documento = TextoEm(r, i, 2);
    p.tipo = InteiroEm(r, i, 3);
    p.nomeTipo = TextoEm(r, i, 4);
    p.vlr = DecimalEm(r, i, 5);
    p.mostrado = p.vlr;
    if (p.tipo == TipoCheque && p.vlr == Decimal()) {
      p.chequeAusente = r.Texto(i, 7) == QStringLiteral("t");
      p.mostrado = -DecimalEm(r, i, 6);
    }
    lista << p;
  }
  return lista;
}

Decimal SaldoAnteriorPendentes(int conta) {
  Decimal saldo = DecimalEm(ExecutarMeu(QStringLiteral("select coalesce(sal, 0) from cc where cod = $1"), {conta}), 0, 0);
  for (const LancamentoPendente& p : LancamentosPendentes(conta)) saldo = saldo - p.mostrado;
  return saldo;
}

EstornoLancamento EstornarLancamento(int codLancamento) {
  EstornoLancamento e;
  TransacaoGuarda t;
  // The instalments the entry paid are locked before the entry, in the
  // order a receipt's or payment's reversal takes them (instalments, then
  // their bank entry): the two meeting on one entry wait in turn instead of
  // each holding what the other needs.
  ExecutarMeu(QStringLiteral("select cod from parrec where codlancc = $1 order by cod for update"), {codLancamento});
  ExecutarMeu(QStringLiteral("select cod from parpag where codlancc = $1 order by cod for update"), {codLancamento});
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select codcc, codtipcc, coalesce(vlr, 0), rtrim(doc) from lancc where cod = $1 and tem = 1 "
                     "for update"),
      {codLancamento});
  if (r.Linhas() == 0) return e;
  const int conta = InteiroEm(r, 0, 0), tipo = InteiroEm(r, 0, 1);
  const Decimal vlr = DecimalEm(r, 0, 2);
  const QString doc = TextoEm(r, 0, 3);
  if (tipo == TipoRecebDinheiro) {
    e.resultado = ResultadoEstorno::RecebimentoDinheiro;
    return e;
  }
  Decimal movimento = vlr;
  if (tipo == TipoPagar) ReabrirParcelasPagarConciliacao(codLancamento);
  if (tipo == TipoReceber || tipo == TipoDescDuplicata) ReabrirParcelasReceberConciliacao(codLancamento);
  if (tipo == TipoDeposito && !DesfazerDepositoConciliacao(codLancamento)) {
    e.resultado = ResultadoEstorno::ChequeDepositadoAusente;
    return e;
  }
  // Only the clearing entry (value 0) stands for a cheque: a plain cheque
  // debit leaves the cheques alone.
  if (tipo == TipoCheque && vlr == Decimal()) {
    const ChequeEmitido cheque = ChequeTravadoConciliacao(conta, doc);
    e.chequeEmitidoAusente = !cheque.existe;
    if (cheque.existe) {
      ExecutarMeu(QStringLiteral("update chemi set con = 0, datcon = null where codcc = $1 and trim(ch) = $2"),
                  {conta, doc.trimmed()});
      movimento = -cheque.vlr;
    }
  }
  DesfazerSaldoContaCorrente(conta, tipo, vlr, movimento);
  ExecutarMeu(QStringLiteral("delete from lancc where cod = $1"), {codLancamento});
  t.Confirmar();
  e.resultado = ResultadoEstorno::Estornado;
  return e;
}

void ConfirmarSaldoAte(int conta, const QDate& ate) {
  TransacaoGuarda t;
  const QString pendentes = QStringLiteral(
      "codcc = $1 and tem = 1 and datlan <= $2 and codtipcc in (select cod from tipcc)");
  ExecutarMeu(QStringLiteral("delete from lancc where ") + pendentes + QStringLiteral(" and codtipcc = 1 and coalesce(vlr, 0) = 0"),
              {conta, ate});
  ExecutarMeu(QStringLiteral("update lancc set tem = 0 where ") + pendentes, {conta, ate});
  t.Confirmar();
}

void EstornarSaldoDesde(int conta, const QDate& desde) {
  TransacaoGuarda t;
  ExecutarMeu(QStringLiteral("update lancc set tem = 1 where codcc = $1 and tem = 0 and datlan >= $2"), {conta, desde});
  t.Confirmar();
}
