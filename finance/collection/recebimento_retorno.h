#pragma once
// Receiving the rows of a bank return that the bank reports as paid: each
// row's instalments (several for a grouped slip) go through the shared
// batch receipt into the file's account, in one transaction per row that
// the receipt joins; a row that fails leaves its instalments as they were
// and the next row goes on.
#include <QString>
#include <vector>

#include "finance/collection/casamento_retorno.h"

struct PedidoRecebimentoRetorno {
  QString banco;             // the file's bank number
  int conta = 0;             // the account found for the file
  bool dataCredito = false;  // "Baixar com Data de Crédito"
  bool gerarRemessa = false; // the right CadRec.GerRemAutRet
  QString carteira;          // the wallet the automatic remittance keeps to (empty: any)
};

struct ResultadoRecebimentoRetorno {
  bool arquivoIncorreto = false;   // a row without instalment code and slip number stopped the run
  QStringList remessa;             // the next instalments to remit
};

// Changes only the rows' Sit, DesSit and Obs.
ResultadoRecebimentoRetorno ReceberLinhasRetorno(std::vector<LinhaRetorno>& linhas,
                                                 const PedidoRecebimentoRetorno& pedido);

// The amounts of one instalment of a received row: column 7 (received) and
// 8 (difference) of the batch receipt.  diferenca is the row's paid value
// minus its title value; indice is the instalment's place in the answer.
struct ValoresParcelaRetorno {
  Decimal recebido;
  Decimal diferenca;
};
ValoresParcelaRetorno CalcularValoresParcelaRetorno(Decimal valor, Decimal valBloPro, Decimal diferencaLinha,
                                            Decimal pagoLinha, int quantidade, int indice);
