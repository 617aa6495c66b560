#pragma once
// The two fixed old-style text layouts of a sale, written by column and line
// on an open text output: the receipt layout and the 135-column layout.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "foundation/decimal.h"

class QIODevice;
struct tComImp;

// One item row as the form's item grid shows it.
struct ItemTextoVenda {
  QString referencia, nome, unidade, quantidade, valorUnitario;
  Decimal total;
};

struct VendaTextoAntiga {
  int codigo = 0;
  QDateTime agora;
  QString fantasia, razao, endereco, fone, filial, titulo, vendedor;
  Decimal desconto, acrescimo, liquido;
  QStringList parcelas;          // "date value" texts, one per instalment
  std::vector<ItemTextoVenda> itens;
  int linhasApos = 0;            // empty lines after the receipt (NumLinApo)
  // The 135-column layout: its title, the page's lines and the customer.
  QString tituloOrcamento;
  int numeroLinhas = 0;
  bool clienteExiste = false, cidadeExiste = false, mostrarObservacao = false;
  QString cliente, cgc, foneCliente, rua, bairro, cidade, uf, cep;
  QStringList observacao;
};

// Up to 11 instalment texts: the date as shown, a blank and "%13.2f".
QStringList TextosParcelasVendaAntiga(const std::vector<std::pair<QString, Decimal>>& parcelas);

// Style "1": the receipt layout with the printer's control codes.
void ImprimirReciboVendaAntiga(const VendaTextoAntiga& v, const tComImp& codigos, QIODevice& saida);
// Style "2": the 135-column layout, the header again on each page.
void ImprimirOrcamento135VendaAntiga(const VendaTextoAntiga& v, QIODevice& saida);
