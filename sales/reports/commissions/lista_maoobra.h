#pragma once
// The labour lines of sales issued in a period (table `maoobr`, one per
// employee and sale item) with the commission each one earns, for the
// service and labour commission form.  Reading only, except the removal of
// a line whose sale is gone.
#include <QDate>
#include <QList>
#include <QString>

#include "foundation/decimal.h"

enum class SituacaoMaoObra { Paga, APagar, Ambas };

struct FiltroMaoObra {
  QDate inicio, fim;
  SituacaoMaoObra situacao = SituacaoMaoObra::APagar;
  int funcionario = 0;   // 0: every employee
  int pagar = 0;         // 0: any payable
};

struct LinhaMaoObra {
  int CodMaoObr = 0;     // the `maoobr` row
  int CodVen = 0;        // the employee (`vendedor`)
  QString Ven;
  int CodFor = 0;        // the employee's supplier
  int CodPedSai = 0;     // 0: the line has no sale
  QString PlaVei;
  QString Mer;
  Decimal Com;           // the line's rate or money per unit
  QString ForCom;        // the unit the sale recorded: "1" percentage, "2" money
  Decimal QuaVen, ValVen;
  QString desIte;
  int CodPag = 0;        // the payable already linked (0: pending)
  Decimal ValCom;
};

// One employee's total of the ticked lines, to two decimals as shown.
struct TotalMaoObra {
  int CodVen = 0;
  QString Ven;
  Decimal total;
};

// The employees in the order they first appear, each with the sum of his
// lines' commissions rounded to two decimals.
QList<TotalMaoObra> TotaisMaoObra(const QList<LinhaMaoObra>& linhas);

// \ini\PreSer.cfg, section "Parametros": the unit of the labour rates,
// "1" (percentage of the item's value) when missing, which it then writes
// with its description.
QString UnidadeValorMaoObra();

// The commission of one line, to four decimals.  A line recorded as money
// per unit (ForCom "2") earns quantity x rate whatever the unit in effect;
// lines recorded before the unit existed (ForCom empty, "0" or "1") follow
// the unit in effect; any other mark earns nothing.
Decimal PorComissao(const LinhaMaoObra& l, const QString& unidadeValor);

// The lines of the filter, by employee name; lines without a sale are
// listed whatever the period (CodPedSai 0) so the form can remove them.
QList<LinhaMaoObra> ListarMaoObra(const FiltroMaoObra& f);

// Whether `pedsai` has the vehicle plate column in this installation.
bool VendaTemPlacaMaoObra();

// Removes a labour line that still has no sale; false when none was.
bool ExcluirMaoObraSemVenda(int codMaoObr);
