#pragma once
// The cash book's sums without widgets or database: the day's money rows
// of receipts classified by what paid them, the receipts and payments
// settled through the account, the account's other entries, the opening
// balance carried from every earlier entry, and the classes of the day's
// sales.  The report prints from them; the closing assistant compares
// the counted cash with them.
#include <QDate>
#include <QString>
#include <map>
#include <vector>

#include "foundation/decimal.h"

// What a received-money row stands for, by the bank code it was kept under.
enum class FormaLivroCaixa { Cartao, Dinheiro, CheVista, Predata };

// 901 to 998 card; above 1000 cash into account code - 1000; any other a
// cheque, at sight when good for the report date.
FormaLivroCaixa ClassificarDinheiroLivro(int codBan, const QDate& bomPara, const QDate& dataRelatorio);
// The printed type, nine characters: "Cartão   ", "Dinheiro ", "CheVista ",
// "Prédata  ".
QString TipoDinheiroLivro(FormaLivroCaixa forma);

struct DinheiroLivro {            // a ChRec row of an instalment paid on the day
  int codChRec = 0;
  int codBan = 0;
  QDate bomPara;
  Decimal valor;
  QString obsReceber;             // the receivable's note
};

struct LancamentoLivro {          // an entry of the account on the day (types 4 and up)
  int tipo = 0;
  Decimal valor;                  // signed
  bool trocoVinculado = false;    // a change entry with its receipt's TroParRec row
};

struct DiaLivroCaixa {
  std::vector<DinheiroLivro> dinheiro;
  std::vector<Decimal> recebidosConta;   // VlrPag + VlrDif of receipts through the account
  std::vector<Decimal> pagosConta;       // VlrPag + VlrDif of payments through the account
  std::vector<LancamentoLivro> lancamentos;
  Decimal saldoAnterior;                 // every earlier entry of the account, pending ones too
};

struct SomasLivroCaixa {
  Decimal SomaEntDin, SomaSaiDin, SaldoAnt, ValDinCai;
  Decimal chequesVista, chequesPredata, totalCartao, troco;
  std::map<int, Decimal> cartoes;   // card operator -> its rows
  std::vector<int> listados;        // the money rows listed, in order (ChRec codes)
};

SomasLivroCaixa SomarLivroCaixa(const DiaLivroCaixa& dia, const QDate& dataRelatorio);
// The operator's fee on its card sum, to the cent.
Decimal TaxaCartaoLivro(const Decimal& soma, const Decimal& porAdm);

// The classes of the day's sales.
enum class ClasseVendaLivro { SemFinanceiro, Carteira, Prazo, Vista };
struct ParcelaVendaLivro {
  bool paga = false;
  QDate pagamento;
  std::vector<QDate> chequesBomPara;   // the cheques that paid it
};
// Instalments in stored order, examined until one settles the class.
ClasseVendaLivro ClassificarVendaLivro(const QDate& dataVenda, bool temReceber, const std::vector<ParcelaVendaLivro>& parcelas);
// "V" sale of the day, "P" receipt of a credit sale, "R" receipt without a sale.
QString MarcaVendaLivro(bool vendaEncontrada, const QDate& dataVenda, const QDate& dataRelatorio);

// The day's cheque exchanges of real-estate installations: each cheque of
// the account returned on the day ("Dev") followed by the money rows
// issued that day for the instalment it had paid ("Rec").
struct TrocaChequeLivro {
  bool devolvido = false;
  int codChRec = 0;
  int codBan = 0;
  QString banco, agencia, conta, cheque;
  Decimal valor;
  QDate bomPara;
};
struct TrocasDoDiaLivro {
  std::vector<TrocaChequeLivro> linhas;       // as listed
  Decimal dinheiro, chequesVista, chequesPredata;
};
// A money row met again (two returned cheques had paid the same
// instalment, or the joins repeat it) is listed and counted once.  Of the
// rows listed, a cheque (bank below 900) counts at sight when good for the
// report date or earlier, pre-dated otherwise; cash into this account
// (bank = account + 1000) counts as money; anything else only shows.
TrocasDoDiaLivro ListarTrocasLivro(const std::vector<TrocaChequeLivro>& lidas, int conta, const QDate& dataRelatorio);
