#pragma once
// Reading one account's day for the cash book into plain rows: the money
// rows of the instalments paid on the day, the receipts and payments
// settled through the account or by cheque, the account's other entries,
// the day's sales with their classes, the opening balance and the cheques
// not reconciled.  Every typed value is bound; the order clause holds only
// the fields of the designed order items.
#include <QDate>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

#include "finance/treasury/livro/livro_caixa.h"

struct VendaLivro {                // the sale a receipt belongs to
  bool encontrada = false;
  int cod = 0;
  QDate data;
  QString numMes;
  Decimal valLiq;
};

// What names a real-estate receipt: the contract of the receivable with
// its property and the user who received the instalment, else the
// receivable's note.
struct ContratoLivro {
  bool achado = false;
  int cod = 0;
  QString imovel;
  bool temUsuario = false;
  QString usuario;
  QString obsReceber;
};

struct ParcelaImovelLivro {        // an instalment as real-estate lines show it
  QString numPar;
  QDate vencimento, pagamento;
  Decimal valor;                   // VlrPag + VlrDif
  ContratoLivro contrato;
};

struct DinheiroImpressoLivro {     // a money row as the report lists it
  DinheiroLivro dinheiro;
  QString ch, nome;
  int codParRec = 0;
  VendaLivro venda;
};

struct MovimentoLivro {            // an instalment settled through the account or by cheque
  QString nome;                    // customer's or supplier's trade name
  Decimal valor;                   // VlrPag + VlrDif
  QString obs;                     // the instalment's note, else its title's
  VendaLivro venda;
  ParcelaImovelLivro parcela;      // receipts: the instalment and its contract
};

struct LancamentoImpressoLivro {
  LancamentoLivro lancamento;
  QString tipoNome, doc;
  std::optional<ContratoLivro> contrato;   // a receivable instalment settled by this entry
};

struct VendaDiaLivro {
  int cod = 0;
  Decimal valLiq;
  QString numMes;
  ClasseVendaLivro classe = ClasseVendaLivro::SemFinanceiro;
};

struct FiltroLivroCaixa {
  int conta = 0;
  QDate data;
  int empresa = 0;                 // 0: no company typed
  QStringList ordem;               // "order by" lines of the order list (empty: none)
  bool somarCliente = false;
  bool semDevolvidos = false;      // plots installations leave out returned instalments
  bool chequesNaoConciliados = false;
  bool vendas = true;              // the day's sales are summarised
  bool imobiliario = false;        // instalment and contract details, cheque exchanges
};

struct LeituraLivroCaixa {
  std::vector<DinheiroImpressoLivro> dinheiro;
  std::vector<MovimentoLivro> recebidosConta, pagosCheque, pagosConta;
  std::vector<LancamentoImpressoLivro> lancamentos;
  std::vector<VendaDiaLivro> vendas;
  Decimal saldoAnterior, naoConciliados;
  // Real estate: the instalments each money row paid, the change entries
  // of each instalment and the day's cheque exchanges as read.
  std::map<int, std::vector<ParcelaImovelLivro>> parcelasDoCheque;
  std::map<int, std::vector<Decimal>> trocosDaParcela;
  std::vector<TrocaChequeLivro> trocas;
  bool vendasSemEmpresa = false;   // the company had no sale: read again without it

  DiaLivroCaixa Dia() const;
};

LeituraLivroCaixa LerLivroCaixa(const FiltroLivroCaixa& f);

// The sales of the day, of the company when given, each with its class.
std::vector<VendaDiaLivro> LerVendasLivro(const QDate& data, int empresa);

// Cheques kept in no account belong to the default cash box: run as the
// cash book opens, only when a default company and a default box are set.
void CorrigirContaChequesLivro();
