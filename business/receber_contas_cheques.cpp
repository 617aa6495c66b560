// The money of a cheque or card receipt: one received-cheque row per cheque
// row, the deposit of a card's value into its account (blocked or not), and
// the change given back.
#include <QTableWidget>

#include "business/grade_celulas.h"
#include "business/receber_contas_partes.h"
#include "business/sql_meu.h"
#include "foundation/texto/numeros.h"

namespace {

QVariant CelulaOuNuloCheque(QTableWidget* g, int linha, int coluna) {
  const QString t = Celula(g, linha, coluna).trimmed();
  return t.isEmpty() ? QVariant() : QVariant(t);
}

QVariant DataCelulaCheque(QTableWidget* g, int linha, int coluna) {
  const QDate d = QDate::fromString(Celula(g, linha, coluna).trimmed(), QStringLiteral("dd/MM/yyyy"));
  return d.isValid() ? QVariant(d) : QVariant();
}

long long InserirChequeRecebido(const Recebimento& r, QTableWidget* g, int i, Decimal valor) {
  const ResultadoPg c = ExecutarMeu(
      QStringLiteral("insert into chrec (codban, age, numcon, ch, vlr, datpre, emi, datlan, datemi, con, codcc, codcat) "
                     "values ($1, $2, $3, $4, $5, $6, $7, $8, $8, 0, $9, $10) returning cod"),
      {Celula(g, i, 0).trimmed().toInt(), CelulaOuNuloCheque(g, i, 2), CelulaOuNuloCheque(g, i, 3),
       CelulaOuNuloCheque(g, i, 4), QVariant::fromValue(valor), DataCelulaCheque(g, i, 6), CelulaOuNuloCheque(g, i, 7),
       DataRecebimento(r.pagamento), r.conta, r.codCatCheques});
  return TextoEm(c, 0, 0).toLongLong();
}

// A card's value goes to account code - 1000 at once (blocked when asked).
void DepositarCartao(const Recebimento& r, long long cheque, int banco, Decimal valor, const LinhaRecebimento& ultima) {
  const QVariant conta = banco - 1000;
  const long long lancamento = InserirLancamentoRecebimento(r.credito, conta, valor, 14);
  if (r.bloquearSaldo) {
    const ResultadoPg p = ExecutarMeu(QStringLiteral("select trim(numpar) from parrec where cod = $1"), {ultima.cod});
    InserirLancamentoRecebimento(r.credito, conta, -valor, 12,
                                 QStringLiteral("Receber:%1    Par:%2").arg(ultima.codRec).arg(TextoEm(p, 0, 0)));
  }
  SomarSaldoConta(conta, valor, r.bloquearSaldo);
  ExecutarMeu(QStringLiteral("update chrec set con = 1, datcon = $2 where cod = $1"), {cheque, DataRecebimento(r.credito)});
  ExecutarMeu(QStringLiteral("insert into chrecdep (codchrec, codlancc) values ($1, $2)"), {cheque, lancamento});
}

void DarTrocoRecebimento(const Recebimento& r, const QList<LinhaRecebimento>& linhas) {
  if (r.troco <= Decimal()) return;
  const long long lancamento = InserirLancamentoRecebimento(r.pagamento, r.contaTroco, -r.troco, 7);
  ExecutarMeu(QStringLiteral("insert into troparrec (codparrec, codlancc) values ($1, $2)"),
              {linhas.first().cod, lancamento});
  if (!SomarSaldoConta(r.contaTroco, -r.troco)) throw FalhaRecebimento(kContaCorrenteAusente);
}

}  // namespace

long long InserirLancamentoRecebimento(const QDate& data, const QVariant& conta, Decimal valor, int tipo,
                                       const QString& doc) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into lancc (datlan, codcc, vlr, codtipcc, tem, doc) values ($1, $2, $3, $4, 1, $5) "
                     "returning cod"),
      {DataRecebimento(data), conta, QVariant::fromValue(valor), tipo, doc});
  return TextoEm(r, 0, 0).toLongLong();
}

bool SomarSaldoConta(const QVariant& conta, Decimal valor, bool bloqueado) {
  if (conta.isNull()) return false;
  const ResultadoPg r = ExecutarMeu(
      bloqueado ? QStringLiteral("update cc set salblo = coalesce(salblo, 0) + $2 where cod = $1 returning cod")
                : QStringLiteral("update cc set sal = coalesce(sal, 0) + $2 where cod = $1 returning cod"),
      {conta, QVariant::fromValue(valor)});
  return r.Linhas() > 0;
}

void GravarChequesRecebimento(Recebimento& r, QTableWidget* cheques, const QList<LinhaRecebimento>& linhas) {
  for (int i = 0; i < cheques->rowCount(); ++i) {
    const Decimal valor = ConverterMoeda(Celula(cheques, i, 5));
    const long long cheque = InserirChequeRecebido(r, cheques, i, valor);
    r.cheques << cheque;
    const int banco = Celula(cheques, i, 0).trimmed().toInt();
    if (banco > 1000) DepositarCartao(r, cheque, banco, valor, linhas.last());
  }
  DarTrocoRecebimento(r, linhas);
}
