#pragma once
// The rows of the receivables list: each row of the list query becomes a
// row of the in-memory set cdLis with its customer, city, texts and, for an
// open instalment already due, the late charges of the day.  The charges are
// a view: nothing is written.  Customers, cities and the origins of split
// instalments are read once per list, not per row.
#include <QDate>
#include <QString>
#include <functional>

#include "finance/receivables/grade_recebimento.h"
#include "foundation/decimal.h"

class TDataSet;
class TabelaMemoria;

// The fields of cdLis, their captions, widths and formats, in the grid's
// default order.  The set must be closed.
void CriarCamposRelRec(TabelaMemoria& cdLis);

// The charge of one row.  aberta: Pag below 1.
struct EncargoRelRec {
  Decimal vlrDif, vlrTot;
  bool cobrado = false;      // overdue and open: charged today
  Decimal encargos;          // interest, fine and correction when charged
};
EncargoRelRec CalcularEncargoRelRec(const ParcelaGradeRec& p, bool aberta, const BuscaParcelaRec& busca,
                                    const QDate& hoje, bool imobiliario);

struct OpcoesLinhasRelRec {
  QString campoRel = QStringLiteral("raz");
  QString codCid;            // the city filter, already reduced
  bool exiCom = false;       // "Exibir Comissão"
  bool imobiliario = false;  // ModuloImobiliario
  bool exiDadImo = false;    // "Exibir Dados Imóveis"
  QDate hoje;
  std::function<void()> avancar;   // once per query row, dropped rows too
};

struct TotaisRelRec {
  Decimal total, parcelas, encargos, comissao, abatimentos;
  int linhas = 0;
};

// Fills cdLis (emptied first) from the open query qLista.
TotaisRelRec MontarLinhasRelRec(TDataSet& qLista, TabelaMemoria& cdLis, const OpcoesLinhasRelRec& o);

// The ten orders of the list ("DatVen;Cli" ...); an index outside 0-9 is 0.
QString IndiceOrdemRelRec(int ordem);
