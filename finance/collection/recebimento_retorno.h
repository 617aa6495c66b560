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

// The amounts of each instalment of a received row: column 7 (received)
// and 8 (difference) of the batch receipt.  diferencaLinha is the row's
// paid value minus its title value, valorLinha the row's slip value (its
// postponed slip value, else its title value).  An instalment of a group
// with a postponed slip value takes the difference in proportion to it,
// any other an equal share; the shares are rounded and the cents they lose
// go to the first instalment, so they add up to the row's difference.
struct ParcelaValoresRetorno {
  Decimal valor;
  Decimal valBloPro;
};
struct ValoresParcelaRetorno {
  Decimal recebido;
  Decimal diferenca;
};
std::vector<ValoresParcelaRetorno> CalcularValoresParcelasRetorno(const std::vector<ParcelaValoresRetorno>& parcelas,
                                                                  Decimal diferencaLinha, Decimal valorLinha);
