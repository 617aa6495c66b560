#pragma once
// The chart-of-accounts report's gathering, without widgets: the allocations
// of payables and receivables (and, when asked, of the cheques that paid
// them and of material requisitions) spread over the instalments that pass
// the filters, totalled per account (summary) or listed per allocation and
// instalment (detailed), with per-month or per-year columns, the totals per
// bank account and per cost centre, and the opening balance.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

#include "foundation/decimal.h"

enum class SituacaoPlanoContas { Quitada, Pendente, Ambas };

// The filters as typed on the form.  Texts of codes are comma lists; a text
// that is not a list of whole numbers does not filter.
struct FiltrosPlanoContas {
  QString emissaoIni, emissaoFim, pagamentoIni, pagamentoFim, vencimentoIni, vencimentoFim;
  QString requisicaoIni, requisicaoFim;
  SituacaoPlanoContas situacao = SituacaoPlanoContas::Ambas;
  bool detalhado = false;
  bool resumoAnual = false;
  bool resumoMensal = false;   // the gathering unticks it when the range is too wide
  int codPlaCon = 0;           // PlaCon.Cod of the typed account; 0: every account
  QString centroCusto;         // "Centro Custo:" as typed
  QString categorias, fornecedores, etapa, convenio, venda;
  bool saldoAnterior = false;
  bool usarCheques = false;
  bool docCheque = false;      // the order list starts with "Doc|Cheque"
  bool verContas = false;      // the right "RelPlaCon.VisSalConCor"
  bool imobiliario = false;    // the real-estate modules are on
  QString categoriasPermitidas;   // the user's companies (empty: all)
};

struct LinhaPlanoContas {
  int niv = 0;   // 0: not reached by the roll-up
  int codPlaCon = 0, codPlaConMas = 0;
  QString codSeq, plaCon;
  Decimal val;
  int codPag = 0;
  QString numPar;
  QDate datEmi, datVen, datPag;
  QString doc, forn, obs;
  int codCat = 0;   // 0: none
  int pag = 0;
  int codCenCus = 0;
  QString cenCus;
  int codReqMat = 0;
  QString tipDoc;
  QList<Decimal> periodos;   // one value per period column
};

// A bank account's or cost centre's totals, in the order first met.
struct TotalPlanoContas {
  QString chave;
  Decimal valRec, valPag;
};

struct ResultadoPlanoContas {
  std::vector<LinhaPlanoContas> linhas;
  QStringList colunas;   // "Ano" + "mmyyyy" or "Ano" + "yyyy"
  bool mensal = false;
  std::vector<TotalPlanoContas> totConta, totCentro;
  Decimal somRec, somDes;
  Decimal salAnt;
  bool erro = false;       // a data error stopped the gathering (vErr)
  bool abortado = false;   // the run stopped after its message
  // Which query field gave the account of the requisition row gathered last.
  QString nomCodPlaCon;
};

// The whole run without printing: the company and cost-centre checks, the
// opening balance and the period.  False when it stopped before gathering
// (its message shown); the result then stays empty.
bool ExecutarPlanoContas(FiltrosPlanoContas& filtros, ResultadoPlanoContas& resultado);

// One gathering over the given dates (the other filters from filtros).
void ConsultarPlanoContas(FiltrosPlanoContas& filtros, const QString& emiIni, const QString& emiFim,
                          const QString& pagIni, const QString& pagFim, const QString& venIni, const QString& venFim,
                          ResultadoPlanoContas& resultado);

// The roll-up of a summary: each top account takes its sub-accounts'
// values (and period columns) and every reached row its level.  False, after
// its message, when a top row has no account.
bool PreencheNivel(ResultadoPlanoContas& resultado);

// A range counts when its start is a valid date.
bool DataValidaPlanoContas(const QString& texto);
