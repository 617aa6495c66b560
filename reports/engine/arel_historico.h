#pragma once
// The purchase-history block a customer report prints under each customer:
// one column per sale (date, code, then one line per run of items of the
// same reference with the run's quantity), the last eleven sales side by
// side, 13 characters apart.
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TConexao;

struct VendaHistorico {
  QDate data;
  int cod = 0;
  QStringList linhas;   // "<ref> : <qty>" per run of items
};

// The block's lines: the last eleven sales, each column cut and filled to
// 13 characters, trailing blanks removed.
QStringList LinhasHistoricoCompras(const std::vector<VendaHistorico>& vendas);

// The customer's sales in code order with their runs of references (the
// first two characters of the product's bar code).  An item whose product
// is not found is left out after naoEncontrado has been told its code.
std::vector<VendaHistorico> LerHistoricoCompras(TConexao& conexao, int codCli,
                                                const std::function<void(int codMer)>& naoEncontrado);
