#pragma once
// What a week-by-week production plan needs: the materials of every level
// of the compositions per week, their projected stock, the purchases to
// place back by the supplier's lead time, and the hours each cost centre
// must deliver.  Computed from data read once per run; nothing is stored.
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

#include "foundation/decimal.h"

class Composicoes;

// The suggestion grid starts eight weeks before the plan, so that a
// purchase with a lead time can be placed before the first week.
inline constexpr int kSemanasAntesSugestao = 8;

struct ProdutoPlanejado {
  int cod = 0;
  QString codBar, mer, codPad, codTam;
};

struct MaterialPlanejamento {
  Decimal estEst, estMin;
  std::optional<int> temChe;  // lead time in days of the first supplier link
};

struct OperacaoPlanejamento {
  int codCenCus = 0;
  Decimal tem;
};

struct CentroPlanejamento {
  QString nome;
  Decimal efi;
};

// One row of a result grid: its code, reference and description, a cell per column.
struct LinhaPlanejamento {
  int cod = 0;
  QString codBar, nome;
  std::vector<std::optional<Decimal>> celulas;
};

struct DadosPlanejamento {
  QList<QDate> semanas;
  QDate fim;  // the interval's last date
  QList<ProdutoPlanejado> produtos;
  QHash<QPair<int, QDate>, int> planejado;              // PlaVen by product and week
  const Composicoes* composicoes = nullptr;
  QHash<int, MaterialPlanejamento> materiais;           // products found, by code
  QHash<int, QList<OperacaoPlanejamento>> operacoes;    // by product
  QHash<int, CentroPlanejamento> centros;
};

struct ResultadoPlanejamento {
  std::vector<LinhaPlanejamento> necessidade, estoque, sugestao, horas;
  QStringList titulosSugestao;  // one per suggestion column ("" for the last)
};

// The first day of each week from inicio while it is not after fim.
QList<QDate> SemanasPlanejamento(const QDate& inicio, const QDate& fim);
// The suggestion columns' titles: from inicio minus eight weeks, a week
// apart, while before fim, and one more without a title.
QStringList TitulosSugestao(const QDate& inicio, const QDate& fim, const QString& formatoData);
// Lead time in whole weeks, rounded up.
int SemanasPrazo(int dias);
ResultadoPlanejamento CalcularPlanejamento(const DadosPlanejamento& d, const QString& formatoData);
