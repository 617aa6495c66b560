#pragma once
// The production per cost centre report run without widgets: per cost
// centre and production order what entered it ("Ent") and what left it
// ("Sai") by reference, with what is missing, paid and still to pay at the
// unit value of the entering items; four report types, and the pay list of
// the unpaid exits that the payment panel offers.
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "foundation/decimal.h"
#include "production/planning/pagamento_producao.h"

class tRelSof1;

enum class TipoRelProCen { Detalhado = 0, Resumido = 1, SomaGeral = 2, PorMes = 3 };

// One report line: one transfer in one role.
struct LinhaProCen {
  int codPedPro = 0, cod = 0, codCenCus = 0, codPedSai = 0;
  bool saida = false;  // "Sai": the cost centre is the transfer's origin
  bool paga = false;
  QString cenCus;
  QDate dat, datPag;
};

struct ItemProCen {
  int codMer = 0, codPad = 0;
  QString codBar, mer, codTam;
  Decimal qua, val;
  int cod = 0;   // the transfer item's own code
};

struct OpcoesProCen {
  TipoRelProCen tipo = TipoRelProCen::Detalhado;
  bool semPendencias = false, apenasRecebidos = false, imprimirTamanhos = false, apenasAPagar = false;
  bool visualizarPedido = false;
  QString titulo;
  QStringList filtros;            // the heading's filter lines, status last
  bool pedidoDeVenda = true;      // OriPro "pedido": "Pedido: ", else "Venda: "
  // "Pedido: "/"Venda: " line of an order line: the sales order's customer ("code name").
  QHash<int, QString> clientes;
  QHash<int, QString> nomesCentros;   // the month table's cost-centre names
  // With "Imprimir Tamanhos e Cores": the company's switches, the colour
  // names and each reference's sizes in the sizes table's order.
  bool usaCores = false, usaTamanhos = false;
  QHash<int, QString> nomesCores;
  QHash<QString, QStringList> tamanhosReferencia;
};

struct DadosProCen {
  QList<LinhaProCen> linhas;
  QHash<int, QList<ItemProCen>> itens;     // by transfer, in item order
  // "Por Mês": the first entering unit value by order, cost centre and product.
  QHash<QString, Decimal> valoresMes;
  static QString ChaveValorMes(int codPedPro, int codCenCus, int codMer);
};

struct ResultadoProCen {
  QList<LinhaPagamentoProducao> pagamento;   // ordered by transfer
  int pecasAPagar = 0;                       // "Total de Peças:"
};

int LarguraRelProCen(bool imprimirTamanhos);

// The lines the run reads ("Apenas Recebidos" skips the entries), and their count.
bool LinhaLidaProCen(const OpcoesProCen& o, const LinhaProCen& l);
int LinhasLidasProCen(const OpcoesProCen& o, const DadosProCen& d);

// Prints the whole report on r (already started in text mode at the
// width's font size) and gives the pay list.  continuar, when given, is
// told the number of each line read; false stops the reading there, and
// the summaries, sums, general totals and month table print what was
// summed (the pay list holds the lines read).
ResultadoProCen ImprimirProducaoCentroCusto(tRelSof1& r, const OpcoesProCen& o, const DadosProCen& d,
                                            const std::function<bool(int lida)>& continuar = {});
