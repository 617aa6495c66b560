#pragma once
// The bank-statement import: \extrato.txt, a header line and then one quoted,
// ";"-separated record per entry (date yyyymmdd, document, description,
// amount with "." as the decimal point).  The description decides what each
// line books; the whole file is one transaction.
//
// The accounts and codes it books with are settings of [ExtratoBancario] in
// \ini\config.ini (defaults in parentheses): Conta (6), the current account
// of the statement; ContaAplicacao (7), the account of automatic
// investments; Fornecedor (1), Categoria (2), PlanoContas (208) and
// FormaPagamento (3) of the payables it creates; TipoDespesa (2), TipoSaida
// (6) and TipoEntrada (4), the bank-entry types.
#include <QDate>
#include <QString>

#include "foundation/decimal.h"

struct LinhaExtrato {
  QDate data;
  QString documento;
  QString descricao;
  Decimal valor;
};

// False when the line is not such a record.
bool LerLinhaExtrato(const QString& linha, LinhaExtrato& saida);
