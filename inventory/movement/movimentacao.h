#pragma once
// The goods movement: for a set of products and a period, how much every
// kind of stock document moved (sales, exchanges, purchases, returns to
// suppliers, pending consignments, requisitions, stock differences and
// production), one summary row per key (product, reference or section)
// with the product's estimated stock at the location and, on request, one
// detail row per document.  One statement over every kind; every value is
// bound.  No widgets and no messages: the report, the count differences,
// the stock at a past date and the fiscal writer all read it.
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "foundation/decimal.h"

class ResultadoPg;

// The kinds, in the order the summary accumulates them.
enum TipoMovimento {
  tmVenda, tmTrocaDevolucao, tmCompra, tmDevolucaoCompra, tmConsignadoEntrada, tmConsignadoSaida,
  tmRequisicaoEntrada, tmRequisicaoSaida, tmDiferencaEntrada, tmDiferencaSaida, tmProducao, kTiposMovimento
};

// The description a detail row carries ("Venda", "Troca/Devolução"...).
QString DescricaoMovimento(TipoMovimento tipo);
// The summary column of a kind's quantity ("QuaVen"...) and of its value
// ("ValVen"...; empty for the kinds without one).
QString ColunaQuantidade(TipoMovimento tipo);
QString ColunaValor(TipoMovimento tipo);
// +1 for the kinds that bring goods in, -1 for those that take them out.
int SinalMovimento(TipoMovimento tipo);

enum class AgrupamentoMovimento { Produto = 0, Referencia = 1, Secao = 2 };
enum class OrdemMovimento { Referencia = 0, Mercadoria = 1 };

// Which documents the party filters choose.  The goods movement: with a
// customer only sales and exchanges are read (of that customer); the
// supplier chooses purchases, their returns and consignments received.
// Sales versus stock: customers and sellers choose sales, exchanges and
// consignments, suppliers purchases and their returns; the other kinds
// are read whole.
enum class RegraPartesMovimento { Movimentacao, VendaEstoque };

struct FiltroMovimento {
  // Each list: any of these codes; empty: no condition.
  std::vector<int> clientes, fornecedores, vendedores, secoes, subSecoes, marcas, categorias;
  RegraPartesMovimento regraPartes = RegraPartesMovimento::Movimentacao;
  QStringList referencias;               // any of these mercador.codbar
  bool referenciasSemCaixa = false;      // matched without regard to case
  std::optional<std::vector<int>> produtos;   // any of these mercador.cod
  QDate inicial, final;                  // both or neither: an open period counts every document
  std::optional<int> codEst;             // default CodEstoqueAtual
  std::optional<bool> producao;          // default the current company's production switch
  AgrupamentoMovimento agrupamento = AgrupamentoMovimento::Produto;
  OrdemMovimento ordem = OrdemMovimento::Referencia;
  bool detalhes = false;
  bool visValCus = false;                // costs and the purchase value only with it
};

struct LinhaMovimentacao {
  int codmer = 0;
  QString codbar, mer, codpad, cor, codtam;
  int codSecMer = 0;
  QString secMer;
  std::array<Decimal, kTiposMovimento> qua{};   // positive sums of each kind
  std::array<Decimal, kTiposMovimento> val{};   // only sales, exchanges, purchases and their returns
  Decimal estEst, estAnt, valCus;
  Decimal Liquido() const;   // the net movement, with each kind's sign
};

struct DetalheMovimentacao {
  QString chave;   // the summary key's value (CampoAgrup)
  QDate dat;
  int codMov = 0;
  QString desMov;
  Decimal quaEnt, quaSai;
  QString obs;
};

struct ResultadoMovimentacao {
  std::vector<LinhaMovimentacao> resumo;       // in the chosen order
  std::vector<DetalheMovimentacao> detalhes;   // in date order
  QString campoAgrup;                          // "CodMer", "CodBar" or "CodSecMer"
  QString ordem;                               // "codbar" or "mer"
  bool producao = false;                       // production was counted
  // The net movement of a product's summary row; 0 when it did not move.
  Decimal Saldo(int codmer) const;
  // The summary key's value of a row.
  QString Chave(const LinhaMovimentacao& l) const;
};

ResultadoMovimentacao CalcularMovimentacao(const FiltroMovimento& filtro);

// The kinds that the filter reads: with a customer only sales and
// exchanges; production only under the production module with its table.
std::vector<TipoMovimento> TiposLidos(const FiltroMovimento& filtro);

// One kind's rows (one per document and product) for a look at the
// sources: codmer, codbar, mer, codtam, codpad, cor, qua, val, codsecmer,
// secmer, cod, dat.
ResultadoPg LerMovimentosDoTipo(const FiltroMovimento& filtro, TipoMovimento tipo);
