#pragma once
// The cash flow projection without widgets or database: the sources read
// into plain rows (already narrowed to the chosen companies), the filters,
// and the day loop that lists each item once, under the first projection
// day on or after its expected date, with the day totals, the running
// balance, the projected balance of every account and what remains after
// the period.  The printing reads the result.
#include <QDate>
#include <QString>
#include <map>
#include <vector>

#include "foundation/decimal.h"

enum class TipoItemFluxo { CheRec, Cartao, ConRec, Ped, CheEmi, ConPag, OrdCom };

// One item of a source.  `data` is the source's own date: good-for date of
// a cheque or card payment, due date of an instalment, the day an order is
// expected (purchase orders their date; customer orders the expected
// invoicing date when set, else their date).
struct ItemFluxo {
  TipoItemFluxo tipo = TipoItemFluxo::ConRec;
  QString referencia;
  QDate data;
  QString descricao;
  QString observacao;
  Decimal valor;             // face value
  int conta = 0;             // issued cheque's account; payable's automatic-debit account (0: none)
  bool conciliado = false;   // cheques: `con` other than 0
  bool comBoleto = false;    // receivable instalments with a slip number
  int operadora = 0;         // card payments: the operator's bank code
  Decimal porAdm;            // card payments: the operator's fee, percent
};

struct ContaFluxo {
  int cod = 0;
  QString banco;
  QString numero;
  Decimal saldo;
  bool entraFluxo = false;   // EntFluCai = 1
};

struct FiltrosFluxo {
  QDate inicio;
  QDate fim;
  QDate hoje;
  int intervalo = 1;
  int atraso = 0;             // average delay of receipts, days
  int descarte = 100000;      // receipts overdue beyond this many days are left out
  bool naoListarProgramados = false;
  bool naoVisualizarContas = false;
  bool naoVisualizarReceber = false;
  bool naoVisualizarPagar = false;
  bool semOrdensCompra = false;
  bool semPedidos = false;
};

// Each source in its date order.
struct FontesFluxo {
  std::vector<ItemFluxo> recebidos;   // received cheques and card payments
  std::vector<ItemFluxo> receber;     // receivable instalments
  std::vector<ItemFluxo> pedidos;     // open customer orders, value = what is left to deliver
  std::vector<ItemFluxo> emitidos;    // issued cheques
  std::vector<ItemFluxo> pagar;       // payable instalments
  std::vector<ItemFluxo> ordens;      // open purchase orders
};

// A projection row: an item, an account ("ConCc"), a total ("Nivel5",
// "Nivel4", "Nivel3") or the grand total (empty kind).
struct LinhaFluxo {
  QString tipo;
  QString referencia;
  QString data;
  QString descricao;
  QString observacao;
  Decimal valor;
  int conta = 0;
};

// One day movement the summary adds up by calendar day.
struct MovimentoFluxo {
  QString tipo;
  Decimal valor;
  QDate data;
};

struct ResultadoFluxo {
  std::vector<LinhaFluxo> linhas;
  std::vector<MovimentoFluxo> movimentos;
  std::map<int, Decimal> SalCc;              // account code -> projected balance
  std::map<int, Decimal> cartoes;            // operator -> face value of its card payments
  Decimal saldoInicial;                      // the accounts shown
  Decimal saldoFinal;                        // the running balance after the last day
  Decimal total;                             // the grand total row's value
  Decimal SomaEntCar, TotSomCheRec, TotSomCheEmi, TotSomBol, TotSomCar;
  Decimal vSomCreRes, vSomDebRes;
  bool comCartao = false;                    // some card payment was listed
};

QString NomeTipoFluxo(TipoItemFluxo tipo);
// The projection days: from the start by the interval, the end always one.
std::vector<QDate> DiasProjecaoFluxo(const QDate& inicio, const QDate& fim, int intervalo);
// A card payment's value after the operator's fee, to the cent.
Decimal LiquidoCartao(const Decimal& valor, const Decimal& porAdm);
ResultadoFluxo ProjetarFluxoCaixa(const FiltrosFluxo& f, const std::vector<ContaFluxo>& contas, const FontesFluxo& fontes);
