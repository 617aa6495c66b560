#pragma once
// The rows of the NF-e documents of the period as block C reads them: one
// per item with its ICMS row, grouped by document, and each document's other
// tax rows (IPI, PIS, COFINS) and numeric key code.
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
  int numero = 0, serie = 0;
  QString proTer, modelo, cgc, uf, chaveAcesso, codNumChaAce;
  bool entrada = false;
  QDate emissao, saida;
  Decimal valorBruto, desconto, valorMercadorias;
  std::vector<ItemEfdC> itens;
  // Per item code and tax kind (2 IPI, 4 PIS, 5 COFINS).
  QHash<int, QHash<int, TributoEfdC>> tributos;
};

// The model-55 documents of the period, in number order.
std::vector<DocumentoEfdC> LerDocumentosEfdC(SelecaoEfdIcmIpi& selecao);
// A percentage text as stored ("100", "33,33"); empty or unreadable gives 0.
Decimal PercentualEfdC(const QString& texto);
