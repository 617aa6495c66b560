#pragma once
// The commission list of the seller commission form: one row per sale and
// seller (the sale's own seller and each auxiliary seller), or per paid
// receivable instalment and seller.  Nothing is written.
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

#include "foundation/decimal.h"
#include "sales/reports/commissions/opcoes_comissao.h"

struct LinhaComissao {
  bool Sel = true;
  QVariant CodVen;          // null: the sale's seller is not registered
  QString Ven;
  int CodPedSai = 0;
  QDate DatPedSai;
  QString Cli;
  Decimal ValCom;
  int Bai = 0;
  int CodCom = 0;           // below 1: pending
  Decimal ValLiqPedSai;
  QString VisPra;           // "Vista", "Prazo" or empty (instalments)
  Decimal ValCusPed;
  Decimal PorCom;
  int CodVenVen = 0;        // the auxiliary-seller row; 0 for the sale's own seller
  int CodParRec = 0;
  QDate DatVen;
  QString NumPar;
  QDate DatPag;
  QString PlaVei;
};

enum class SituacaoComissao { Paga, APagar, Ambas };

// Which commission form's rules a list follows: the older one, or "v2.1"
// (only sales not in consignment, the seller register's percentage not
// consulted, the index by cash or term sale).
enum class PoliticaComissao { Vendedor2, Vendedor3 };

struct FiltroComissao {
  QDate inicio, fim;
  int vendedor = 0;         // 0: every seller
  QString romaneio;
  int categoria = 0;        // 0: every company
  SituacaoComissao situacao = SituacaoComissao::APagar;
  QString campoCliente;     // "fan" or "raz"
  bool verCusto = true;
  PoliticaComissao politica = PoliticaComissao::Vendedor2;
  QString vendedorTexto;    // receipts of "v2.1": the seller code as typed, matched as text
};

struct ListaComissao {
  QList<LinhaComissao> linhas;
  QList<int> semReceber;    // term-tested sales whose receivable is missing
};

// Sale mode; progresso(sale, done, count) after each sale.
using ProgressoComissao = std::function<void(int venda, int feitas, int total)>;
ListaComissao CalcularComissaoPorVenda(const FiltroComissao& f, const OpcoesComissao& o,
                                       const ProgressoComissao& progresso = {});
// Instalment mode: the paid instalments of the period, each for the
// sale's seller and each auxiliary seller, at their percentage.
ListaComissao CalcularComissaoPorRecebimento(const FiltroComissao& f);

// Instalment mode of "v2.1": each paid instalment of the period pays its
// share of the sales of its receivable's group; every seller of each sale
// (the sale's at the sale's percentage, each auxiliary at his) gets his
// percentage of the sale's items' commission in that share.  A share is
// settled when either commission form marked it for that seller.
ListaComissao CalcularComissaoPorRecebimentoGrupo(const FiltroComissao& f, const OpcoesComissao& o);
