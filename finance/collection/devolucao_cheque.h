#pragma once
// A received cheque the bank returned: taken back out of the account it was
// deposited into, the supplier instalments a passed-on cheque had paid
// reopened, and, when the return is definitive, the customer instalments it
// had paid reopened in full or in part with the returned-cheque records.
// The dialog collects the choices; DevolverCheque posts them all in one
// transaction.
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

#include "foundation/decimal.h"

struct ChequeDevolvido {
  int cod = 0;
  int con = 0;
  Decimal valor;
  QString numero, emitente;
};

// By bank, agency, account and number (all four must match).
std::optional<ChequeDevolvido> ProcurarChequeDevolvido(int banco, const QString& agencia, const QString& conta,
                                                       const QString& numero);

// One instalment the cheque had paid, with the amount to reverse.
struct EstornoParcela {
  int parcela = 0;
  QString nome;        // supplier's or customer's trade name
  QDate vencimento;
  Decimal bruto, dif;  // VlrPag and VlrDif of the instalment
  Decimal estorno;     // "VlrEstorno", typed
  Decimal Pago() const { return bruto + dif; }
};

QList<EstornoParcela> ParcelasPagasPeloCheque(int cheque);      // supplier instalments (passed on)
QList<EstornoParcela> ParcelasRecebidasPeloCheque(int cheque);  // customer instalments

// The pages the return shows, with their rows.
struct EscolhaDevolucao {
  int cheque = 0;
  int estadoVisto = 0;    // the state the search showed
  QDate data;             // the return date
  bool definitivo = false;
  std::optional<QList<EstornoParcela>> pagas;       // shown: "Pagas"
  std::optional<QList<EstornoParcela>> recebidas;   // shown: "Recebidas"
};

// The checks of the second panel's "Confirmar", in order; the first refusal
// with its page (0 "Pagas", 1 "Recebidas") and row, -1 for none.
struct RecusaDevolucao {
  QString texto;
  int pagina = -1;
  int linha = -1;
};
std::optional<RecusaDevolucao> ConferirEstornos(const EscolhaDevolucao& e, const Decimal& valorCheque);

enum class ResultadoDevolucao { Feito, DataInvalida, ChequeAlterado, DepositoNaoEncontrado, ParcelaNaoEncontrada };
ResultadoDevolucao DevolverCheque(const EscolhaDevolucao& e);
