#pragma once
// The slip change log: before an instalment that carries a slip number is
// changed or deleted, one row of `BloAlt` keeps what the slip said, so the
// office can tell the bank and answer the customer.
//
// Obs holds eleven lines, each ended by CR LF: the customer (code "-" name),
// the receivable, the instalment value (read as money and written "%n" with
// the workstation's separators; unreadable text counts as zero), the due
// date as given, "Novo Boleto.: " with the new number (empty when none), a rule, the reason, a rule, the
// time of the change, the workstation and the user.  DatAlt is today.
//
// An empty slip number writes nothing.  No transaction of its own: inside a
// caller's transaction the row stays or goes with it; a database error is
// raised to the caller.
#include <QString>

void RegistrarAlteracaoBoleto(const QString& NumBlo, const QString& CodCli, const QString& NomeCliente,
                              const QString& CodReceber, const QString& ValorParcela, const QString& Vencimento,
                              const QString& Motivo, const QString& NovoBoleto = {});

// The Obs text of the row (time given, for the tests and the row alike).
QString TextoAlteracaoBoleto(const QString& CodCli, const QString& NomeCliente, const QString& CodReceber,
                             const QString& ValorParcela, const QString& Vencimento, const QString& Motivo,
                             const QTime& hora, const QString& NovoBoleto = {});
