#pragma once
// The situation of the production orders, read from the stage transfers
// without any widget: per order and destination cell what went in, what
// went on and what is still there (the stages), and from them the tracking
// board's rows, one per order with the balance, cells, start date and time
// of every active operation.
#include <QDate>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <optional>
#include <vector>

#include "foundation/decimal.h"

// The filters of a run; codes are whole numbers, bound as values.
struct FiltroSituacao {
  std::optional<int> ordemInicial, ordemFinal, pedido, categoria, secao, subSecao, marca, colecao, cliente,
      operacao;
  QString referencia;
  int status = 0;                 // 0 open, 1 concluded, 2 both
  bool considerarQtdePedida = false;
  bool comColecao = false;        // the installation declares collections
  bool pedidoDeVenda = false;     // orders come from the sales orders (pedsai), else from ped
};

// One order and destination cell (an origin cell where it only sent goods).
struct EtapaOrdem {
  int codPedPro = 0;
  QString codCenCusDes;   // empty on a record made from the origin side only
  QString cenCus;
  std::optional<int> codOpePro, ordOpePro;
  QString opePro;
  int sitDes = -1;
  QString codPedSai, numPedCli;
  QDate praTer;
  int priPro = 0;
  Decimal quaDes;
  std::optional<Decimal> quaOri;
  Decimal quaSal;
  QDate datIniCenCus, datFinCenCus, datPreTerOrdPro;
  QString numPecPil, detOrdProObs;
};

// One product of an order (reference and colour).
struct ProdutoOrdem {
  QString codBar, codPad, mer, padMer, colMer, mar;
};

// The order (customer or sales) that a production order serves.
struct PedidoOrigem {
  QDate dat, datPreFat;
  int codCli = 0;
  QString fan, raz;
  std::optional<int> ent;   // only where the order table keeps the delivered mark
  bool clienteAchado = false;
};

struct OperacaoProducao {
  int cod = 0;
  QString nome;
  int ord = 0;
  int tip = 0;
  bool ativa = true;
};

// What the stages and the printout need besides the stages themselves.
struct DadosSituacao {
  std::vector<EtapaOrdem> etapas;                 // by order, then operation position
  QHash<int, QList<ProdutoOrdem>> produtos;       // by production order, in order
  QHash<QString, PedidoOrigem> pedidos;           // by order code
  QMap<int, OperacaoProducao> operacoes;          // every operation, by code
  bool pedidoDeVenda = false;
};

// The run's reading: the orders that match, their stages with balances
// (the destination and origin sides each read once for the whole range),
// the products, the orders served and the operations.
DadosSituacao ConsultarSituacao(const FiltroSituacao& filtro);

// The active operations in board order (position).
QList<OperacaoProducao> OperacoesAtivas(const DadosSituacao& dados);

// One operation of a board row.
struct CelulaOperacao {
  std::optional<int> saldo;
  QString centros;    // the cells, comma separated
  QDate inicio;
  QString tempo;      // "1000" when the product has none
};

struct LinhaPlano {
  QDate datPed, datPreTer, datPreFat;
  int codPedPro = 0;
  QString codPed, numPedCli, nomCli, codBar, mer, padMer, obs, tec, codPad, colMer, mar, opeProAtu, cenCusAtu,
      numPecPil, detOrdProObs;
  std::optional<int> quaPro, ent, priPro;
  int codMerMas = 0;
  QHash<int, CelulaOperacao> operacoes;   // by operation code
};

// What the board needs beyond the run's data: fabric and laundry note per
// order and reference, the standard times and the cost-centre names.
struct ApoioPlano {
  QHash<int, QString> tecidos;            // reserved fabric by production order
  QHash<QString, QString> lavanderia;     // laundry note by reference
  QHash<QString, QString> tempos;         // standard time by reference + operation
  QHash<QString, QString> centros;        // cost-centre name by code
};
ApoioPlano LerApoioPlano();
QString ChaveTempo(const QString& codBar, int codOpePro);

struct ResultadoPlano {
  std::vector<LinhaPlano> linhas;
  QList<int> etapasSemCampo;   // one per stage record whose operation is not on the board
  QDate inicioMaisRecente;     // the latest stage start met
};

// The board's rows from the stages: entregue -1 keeps every row, 0 or 1
// keeps the rows whose delivered mark (empty as 0) equals it; apenasErro
// keeps only rows with a negative balance.
ResultadoPlano MontarPlano(const DadosSituacao& dados, const ApoioPlano& apoio, int entregue, bool apenasErro,
                           bool comColecao);

// The state of one board cell, as drawn.
enum class FiguraCelula { NaoIniciada, ForaDaComposicao, Concluida, Produzindo };
struct EstadoCelula {
  FiguraCelula figura = FiguraCelula::NaoIniciada;
  bool erro = false;
  bool atraso = false;
};
EstadoCelula AvaliarCelula(const std::optional<int>& saldo, bool naComposicao, const QDate& inicio,
                           const QString& tempo, const QDate& hoje);

// The operations each reference's technical sheet has (reference + operation).
QSet<QString> LerOperacoesDasReferencias();
