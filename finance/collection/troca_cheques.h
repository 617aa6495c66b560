#pragma once
// The exchange of received cheques still in the wallet or returned for
// other cheques, money or a deposit into an account, and its reversal.
// The dialog collects the choices; these post them, each as one
// transaction.  Every replaced cheque and the rows that replaced it are
// recorded (ChRecTro), so the reversal undoes exactly that exchange.
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

#include "foundation/decimal.h"

// One candidate cheque of the working list "Cheques em Caixa".
struct LinhaTroca {
  int cod = 0;
  int codBan = 0;
  QString age, numCon, ch;
  QDate datPre;
  Decimal vlr;      // the open value: the base of the charges
  Decimal vlrAcr;   // interest plus correction
  bool sel = false;
  Decimal VlrPag() const { return vlr + vlrAcr; }
};

struct ListaTroca {
  bool repetida = false;   // the cheque went through an exchange before: only itself
  QList<LinhaTroca> linhas;
};

// Null when the cheque is neither in the wallet nor returned ("Cheque já
// utilizado").  Charges from each cheque's good-for date to hoje.
std::optional<ListaTroca> MontarListaTroca(int cheque, const QDate& hoje);

// A new cheque of the grid, or money (CodBan 1000, or 1000 + the account it
// goes straight into).
struct NovoMeioTroca {
  int codBan = 0;
  QString age, numCon, ch, emi;
  Decimal vlr;
  QDate datPre;
};

struct EscolhaTroca {
  ListaTroca lista;                 // with the rows selected
  QDate dataRecebimento;
  int conta = 0;                    // "Conta:"; 0 none
  std::optional<Decimal> dinheiro;  // "Valor Dinheiro/Depósito:"
  QList<NovoMeioTroca> cheques;
};

Decimal ValorNovosMeios(const EscolhaTroca& e);     // "Vlr Novos Cheques:"
Decimal ValorChequeAtual(const EscolhaTroca& e);    // "Valor do Cheque Atual:"

enum class ResultadoTroca { Feito, NadaSelecionado, SemParcela, ChequeAlterado };
ResultadoTroca TrocarCheques(const EscolhaTroca& e);

// The reversal's refusal (heading, text), or nullopt when done.
struct RecusaTroca {
  QString titulo, texto;
};
std::optional<RecusaTroca> EstornarTrocaCheque(int cheque);

extern const char* const kObsDiferencaTroca;
