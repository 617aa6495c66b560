#pragma once
// The tracking board's reports besides the situation: the position of the
// orders (every operation still holding pieces, with its forecast and the
// days left), the delayed orders (models 1 and 2), and the movement of the
// orders (every transfer item, read from the transfers themselves).
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

#include "production/planning/situacao_producao.h"

class tRelSof1;

// When an operation should end.  The start route counts from the day the
// order entered the reference's first operation the sheet's times (days) of
// its operations up to this one, in their order; the stage route counts the
// stage's own time from the day the goods entered it.
struct TempoFicha {
  int codOpePro = 0;
  double tem = 0;
};
struct PrevisaoEtapa {
  std::optional<QDate> data;
  bool rotaInicio = false;
  double tempoTotal = 0;   // T of the start route
};
PrevisaoEtapa PrevisaoOperacao(const std::vector<TempoFicha>& ficha, int codOpePro, const QDate& inicioPrimeira,
                               const QDate& inicioEtapa, const QString& tempoEtapa);

// One board row as the reports read it; operations in board order.
struct OperacaoLinha {
  int cod = 0;
  QString nome;
  std::optional<int> saldo;
  QString centros;
  QDate inicio;
  QString tempo;
};
struct LinhaQuadro {
  int codPedPro = 0;
  int priPro = 0;
  QString nomCli, codPed, codBar, mer;
  QDate datPed, datPreFat;
  std::vector<OperacaoLinha> operacoes;
};

struct OpcoesRelatorioQuadro {
  QString legenda;         // the form's caption
  QStringList filtros;     // the header's filter lines
  std::optional<int> operacao;   // the operation filter (position report only)
  int modeloAtraso = 1;
  QDate hoje;
};

void ImprimirPosicao(tRelSof1& r, const std::vector<LinhaQuadro>& linhas, const OpcoesRelatorioQuadro& o);
void ImprimirAtraso(tRelSof1& r, const std::vector<LinhaQuadro>& linhas, const OpcoesRelatorioQuadro& o);

struct OpcoesMovimentacao {
  QString legenda;
  QStringList filtros;
  FiltroSituacao filtro;   // orders, sale, company, product, section, brand, collection, customer, status
  bool razaoSocial = false;
};
void ImprimirMovimentacao(tRelSof1& r, const OpcoesMovimentacao& o);

// The name, cut to 14, of the cost centre whose code the cell list holds;
// empty when it holds anything else.
QString CentroDaColunaPlanejamento(const QString& centros);

// The production programme of one lane of the chart on one day: the texts
// of its items (five lines: reference, product, customer, sale with service
// order, order with pieces and time per piece), then the totals.
struct ProgramacaoFaixa {
  QDate dia;
  QString etapa;          // the lane's title: its cost centre's name
  QStringList itens;      // the items' texts, top to bottom
};
void ImprimirProgramacao(tRelSof1& r, const ProgramacaoFaixa& p);
// The times "h:mm:ss" added up, seconds and minutes carried.
QString SomarTemposProgramacao(const QStringList& tempos);
