#pragma once
// The bank entries of one account as the reconciliation works them: posting
// (with transfer and issued-cheque clearing), the pending list, reversal and
// the confirmation of the balance.  Each operation is one transaction; the
// decisions it takes on rows read before are taken again under their locks.
#include <QDate>
#include <QList>
#include <QString>

#include "foundation/decimal.h"

// The entry date is more than 90 days away from today, either side.
bool DataLancamentoDistante(const QDate& data, const QDate& hoje);
// "Confirma Saldo"'s proposal: the last day of the month of today minus the
// days of the month before.
QDate PropostaConfirmarSaldo(const QDate& hoje);
// The documents of the two sides of a transfer.
QString DocumentoOrigemTransferencia(const QString& digitado, int destino, bool livroCaixa);
QString DocumentoDestinoTransferencia(int origem, const QString& digitadoNoDialogo);

struct ChequeEmitido {
  bool existe = false;
  QString nome;
  QDate datPre;
  Decimal vlr;
  bool conciliado = false;
};
ChequeEmitido LerChequeEmitido(int conta, const QString& numero);

struct MovimentoBanco {
  int conta = 0;
  QDate data;
  int tipo = 0;
  Decimal valor;              // signed by the type
  QString documento;
  int destino = 0;            // a transfer's account to credit
  QString documentoDestino;   // the credit side's document
};

enum class ResultadoMovimento { Lancado, ChequeJaConciliado, DestinoInexistente };
// Raises EDatabaseError when a statement fails: nothing is kept.
ResultadoMovimento LancarMovimentoBanco(const MovimentoBanco& m);

struct LancamentoPendente {
  int cod = 0;
  QDate data;
  QString documento;
  int tipo = 0;
  QString nomeTipo;
  Decimal vlr;
  Decimal mostrado;       // a clearing entry shows minus its cheque's value
  bool chequeAusente = false;
};
QList<LancamentoPendente> LancamentosPendentes(int conta);
// The account's balance before its pending entries.
Decimal SaldoAnteriorPendentes(int conta);

enum class ResultadoEstorno { Estornado, RecebimentoDinheiro, ChequeDepositadoAusente, NaoPendente };
struct EstornoLancamento {
  ResultadoEstorno resultado = ResultadoEstorno::NaoPendente;
  bool chequeEmitidoAusente = false;   // the alert is shown, the reversal went on
};
EstornoLancamento EstornarLancamento(int codLancamento);

void ConfirmarSaldoAte(int conta, const QDate& ate);
void EstornarSaldoDesde(int conta, const QDate& desde);
