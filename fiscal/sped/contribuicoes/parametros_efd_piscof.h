#pragma once
// What one run of the PIS/COFINS bookkeeping file is asked for: the
// declarant's choices on the generator form, the company's data of its NF-e
// settings file and module switches, and the credits of earlier periods the
// user typed.  The form fills it; the blocks only read it.
#include <QDate>
#include <QList>
#include <QString>

#include "foundation/decimal.h"

// One row of a grid of credits carried over from an earlier period.
struct CreditoAnteriorEfd {
  QString per;       // "mm/yyyy"
  int oriCre = 1;    // 1 own operations, 2 transferred by a predecessor
  QString tipCre;    // three-digit credit type
  Decimal valCreApuPerAnt;
  Decimal valCreUtiMedDesPerAnt;
};

struct EmitenteEfdPisCof {
  QString razaoSocial, cnpj, ie, uf, codCidade;
};

// Item indexes of the form's lists.
constexpr int kAtividadeImobiliaria = 4;
constexpr int kAtividadeOutros = 5;
constexpr int kSituacaoNenhuma = 5;
constexpr int kNaturezaScp = 5;

struct ParametrosEfdPisCof {
  QDate inicio, fim;
  int gerArq = 0;        // 0 with data, 1 the fixed empty blocks
  int tipEsc = 0;        // 0 original, 1 rectifying
  QString codRecAnt;
  int sitEsp = kSituacaoNenhuma;
  int atiEmp = 0;
  int regEmp = 0;        // 0 real profit, 1 presumed profit
  int lucPre = 0;        // 0 none, 1 cash, 2 accrual
  int aprCreCom = 0;     // 0 none, 1 direct, 2 proportional
  int indNatPesJur = 0;
  // Block M: the contribution code (99 when the list holds no number) and
  // the six-digit revenue codes of PIS and COFINS.
  int conSocApu = 99;
  QString codRecPis, codRecCof;
  // Block C: the kind of import declaration (0 DI, 1 DSI).
  int imp = 0;
  // Block F: interest added to the receipts, the kinds of operation and of
  // unit, the nature of the deduction ("0" or "1"), the chosen category's
  // description and the installation's accrual-basis receipts option.
  bool somJurFin = false;
  int indTipOpe = 0, indTipUniVen = 0;
  QString indIncTri;
  QString descricaoCategoria;
  bool receitaCompetencia = false;
  // The supplier of the declarant (or of the SCP's partner) and the typed
  // category list, as whole codes (empty when not given).
  int codFor = 0;
  int codForSocConPar = 0;
  QList<int> categorias;
  QString sufEmp, insMunEmp;
  // The accountant and the office.
  QString nomCon, cpfCon, crcCon, cgcEsc, cepEsc, endEsc, baiEsc, telEsc, faxEsc, emaEsc, codIbgCidEsc;
  QList<CreditoAnteriorEfd> creditosPis, creditosCof;
  EmitenteEfdPisCof emitente;
  QString razaoEmpresa;   // the current company's legal name
  // The company's real-estate switches.
  bool imobiliaria = false, loteamento = false, empreendimento = false;
  bool Imobiliario() const { return imobiliaria || loteamento || empreendimento; }
};
