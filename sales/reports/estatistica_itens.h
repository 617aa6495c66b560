#pragma once
// The sold-item statistics without widgets: the periods a run walks, and
// for each period the sold items net of the exchanges, folded by row key (a
// product reference cut to n characters, or a section), the sold quantity
// per size, the totals per sale category and the exchanges made without a
// sale.  All the periods are read together by a fixed number of grouped
// statements, so the cost of a run grows neither with the number of items
// nor with the number of periods in statements.
#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>
#include <vector>

#include "foundation/decimal.h"

enum class AgrupamentoEstatistica { Tudo = 0, PorDia = 1, PorMes = 2 };

struct PeriodoEstatistica {
  QDate inicio, fim;
  QString rotulo;   // "   nov/23" by month, "   05/11" by day, empty for the whole range
};

// The periods from inicio to fim.  By month inicio and fim are any day of
// their months; the whole range ("Tudo") takes the second interval as a
// second period when inicio2 is valid and differs from inicio.  There is
// always at least one period.
std::vector<PeriodoEstatistica> PeriodosEstatistica(AgrupamentoEstatistica agrupamento, const QDate& inicio,
                                                    const QDate& fim, const QDate& inicio2 = {},
                                                    const QDate& fim2 = {});

// The filters as typed: code lists ("1,4"), references ("A1,B2"), ticket
// numbers; empty texts do not filter.
struct FiltrosEstatistica {
  bool secoes = false;           // rows are sections, not products
  int digitos = 100;             // product keys cut to this many characters
  bool dataFaturamento = false;  // the sale's expected invoicing date instead of its date
  bool apenasBaixados = false, apenasPromocionais = false, fatorConversao = false;
  QString catVenda, catCliente, secao, subSecao, produtos, marca, cliente, vendedor, placa, comandas;
  bool temPlaca = false;         // the installation's sales table keeps the vehicle plate
  bool generoEstacao = false;    // the genre and station filters are in use
  QString genero, estacao;
};

// One row key's values in a period.  Cost and sale stay unset when no item
// had a cost (a price); the last item with a cost gives the mark-up.
struct ValoresEstatistica {
  QString chave, descricao;
  Decimal quantidade;
  std::optional<Decimal> custo, venda;
  std::optional<Decimal> ultimoPreco, ultimoCusto;
};

struct TotalCategoriaEstatistica {
  int codCat = 0;
  Decimal quantidade, valor;
};

struct TrocaSemVendaEstatistica {
  int codTroca = 0;
  Decimal valor;
};

struct CargaEstatistica {
  std::vector<ValoresEstatistica> linhas;           // in the order first met: sales, then exchanges
  std::vector<TotalCategoriaEstatistica> categorias;
  QMap<QString, Decimal> tamanhos;                  // net quantity per size code
  std::vector<TrocaSemVendaEstatistica> trocasSemVenda;
};

// One load per period, in the order of periodos.
std::vector<CargaEstatistica> CarregarPeriodosEstatistica(const FiltrosEstatistica& filtros,
                                                         const std::vector<PeriodoEstatistica>& periodos);

class Consulta;
// The sales items of a period (the same filters) whose product reference is
// the whole of chave, into q: the rows behind one grid row.
void AbrirVendasEstatistica(Consulta* q, const FiltrosEstatistica& filtros, const PeriodoEstatistica& periodo,
                            const QString& chave);

// Stock per row key and size: the locations given (a code list; all when
// empty) when a current location is set, else every location.
struct EstoqueEstatistica {
  QString chave, codTam;
  Decimal estoque;
};
std::vector<EstoqueEstatistica> CarregarEstoqueEstatistica(bool secoes, const QString& locais);
