#pragma once
// The rows of the documents of one model in the period as blocks C (NF-e)
// and D (CT-e) read them: one per item with its ICMS row, grouped by
// document, and each document's tax rows of every item (ICMS, IPI, PIS,
// COFINS), its numeric key code and the value of all its items.
#include <QDate>
#include <QHash>
#include <QString>
#include <optional>
#include <vector>

#include "foundation/decimal.h"

class SelecaoEfdIcmIpi;

struct ItemEfdC {
  int codItem = 0;
  int codMer = 0;
  QString mercadoria, unidade, cfop;
  Decimal quantidade, valorTotal;
  std::optional<int> origem, cst;
  std::optional<Decimal> aliquota;
  Decimal base, percentualBase, valorIcms;
};

struct TributoEfdC {
  Decimal base, percentualBase, aliquota, valor;
};

struct DocumentoEfdC {
  int chave = 0;           // notfis.c
  int numero = 0, serie = 0, codCli = 0;
  // notfis.sitnfe: 4 a voided number, 5 a cancelled document.
  int situacao = 0;
  QString proTer, modelo, cgc, uf, chaveAcesso, codNumChaAce;
  bool entrada = false;
  QDate emissao, saida;
  Decimal valorBruto, desconto, valorMercadorias;
  std::vector<ItemEfdC> itens;
  // Per item code and tax kind (1 ICMS, 2 IPI, 4 PIS, 5 COFINS).
  QHash<int, QHash<int, TributoEfdC>> tributos;
};

// The booked documents of modelos ("'55', '65'", "'57'") in the period, in
// number order; their items in CFOP, CST, rate and product order.
std::vector<DocumentoEfdC> LerDocumentosEfdC(SelecaoEfdIcmIpi& selecao, const char* modelos);
// The company's own NF-e and NFC-e of the period that were cancelled or
// whose numbers were voided: their headers only, in number order.
std::vector<DocumentoEfdC> LerDocumentosAnuladosEfdC(const QDate& inicio, const QDate& fim);
// A percentage text as stored ("100", "33,33"); empty or unreadable gives 0.
Decimal PercentualEfdC(const QString& texto);
