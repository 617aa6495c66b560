#pragma once
// The invoice-request answer, apart from its files.
#include <QList>
#include <QString>
#include <QStringList>

struct EspecieNota {
  enum Tipo { Requisicao, Consignacao, Transferencia, Entrada, Devolucao, Venda };
  Tipo tipo = Venda;
  QString cabecalho, itens, ligacao, quantidade, valor;
  bool Saida() const { return tipo == Requisicao || tipo == Consignacao || tipo == Transferencia || tipo == Venda; }
};

struct RequisicaoNotaLida {
  EspecieNota especie;
  bool servico = false;         // "&": the service invoice of a sale
  QList<long long> codigos;
  QString Vetor() const;        // "{30,31}", bound as bigint[]
};

// The kind and the codes of a request line; raises tMeuErroMeu when a code
// is missing or is not a whole number.
RequisicaoNotaLida LerRequisicaoNota(const QString& linha);

// The answer's lines (the last one empty).  Runs the sale's NotFisImp
// update inside the caller's transaction.
QStringList MontarRespostaNota(const RequisicaoNotaLida& pedido, bool local);
