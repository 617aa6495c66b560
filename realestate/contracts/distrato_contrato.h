#pragma once
// Rescinding a real-estate contract (sale, cession of rights or rental).
//
// In one transaction: the `Distrato` row; for a sale or a cession with a
// refund, the refund payable (origin 107, movement = the rescission) to the
// customer as supplier; the first instalment left out of the customer's
// debt turned into the proportional rent of the days used (rentals that
// charge the last period in proportion), its owner instalment alike; every
// other instalment left out detached from its receivable, with the owner
// instalments of the same number (parent codes negated, so that negating
// them again attaches them back); the fine instalments; and the contract
// marked as rescinded.  A failure keeps nothing.  After the commit the
// operation is logged.
//
// The contract's documents are its receivables of origins 101-104 and its
// owner payables of origin 102: documents of other origins that share the
// movement number are never touched.
#include <QDate>
#include <QString>
#include <QVector>

#include "foundation/decimal.h"

// One unpaid instalment of the list, in the list's order.
struct ParcelaDistrato {
  long long CodParRec = 0;
  int CodRec = 0;
  QString NumPar;
  QDate DatVen;
  Decimal VlrPag;
  bool Sel = false;      // still owed: stays in the receivable
};

struct DadosDistrato {
  int CodCon = 0;
  int CodCli = 0;
  QString CgcCli;        // the customer's CNPJ/CPF
  QString fan;           // the customer's name
  QDate Data;            // the rescission date; invalid: refused
  QString Motivo;
  Decimal ValorRessarcir;
  bool ComMulta = false; // "Valor Multa" was typed
  Decimal ValorMulta;
  int ParcelasMulta = 1;
  int ParcelasPagas = 0;
  QVector<ParcelaDistrato> Parcelas;
};

// An uncleared cheque received for an instalment of the contract.
struct ChequeDistrato {
  QString Ban, Age, cc, che;
  Decimal ValChe;
  QDate DatPre;
};

// What the rescission form lists of a contract: its unpaid instalments by
// due date, the count and total of the paid ones, and for each instalment
// (paid or not) paid with cheques not yet cleared, the first such cheque.
struct ListaDistrato {
  QVector<ParcelaDistrato> Abertas;
  int Pagas = 0;
  Decimal Recebido;
  QVector<ChequeDistrato> Cheques;
};
ListaDistrato LerParcelasDistrato(int codCon);

// The receivable origins of a contract's instalments, and of its owner
// transfers.
inline constexpr int kOrigemContratoPrimeira = 101;
inline constexpr int kOrigemContratoUltima = 104;
inline constexpr int kOrigemRepasseLocacao = 102;
inline constexpr int kOrigemRessarcimentoDistrato = 107;

// The `Distrato.cod` written; 0 when the contract is not found (nothing
// written).  Raises, with nothing kept, on a database error, an invalid
// date, a contract rescinded meanwhile or a rental instalment left out whose
// number is not a whole number; raises RecusaSobBloqueio, with nothing kept,
// when under the contract's lock it is blocked or ceded, or a listed
// instalment was received since the list was read.  Instalments detached
// since are left alone.
int DistratarContrato(const DadosDistrato& d);

// The fine instalments' values: the fine split in n, each share rounded to
// cents, the first taking what the others leave.
QVector<Decimal> ParcelasMultaDistrato(Decimal multa, int n);
