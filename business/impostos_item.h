#pragma once
// Item taxes: one row per tax (base, rate, value, tax situation) for an item
// of a nota fiscal ("NOTFIS", `ImpNF`), a sales order ("PEDSAI", `ImpPedSa`)
// or a purchase entry ("PEDENT", `ImpPedEn`), from the tax rules `ConImp`
// chosen by CFOP, tax, fiscal classification, state and billing type.
#include <QString>
#include <memory>

#include "foundation/decimal.h"

class TDataSet;

// One item to tax.  Cfop: one CFOP, several separated by "/", or a CFOP
// category of one or two characters.  TipCliFat may be empty.  The base is
// multiplied by Multiplicador / Divisor.  Itens: the open item table on the
// item, only for "NOTFIS" (it takes the CFOP and tax situation chosen).
struct ItemImposto {
  QString Cfop, Uf, ClaFis, TipCliFat, CodIte;
  double Divisor = 1, Multiplicador = 1;
  Decimal Quantidade, ValorUnitario, DescontoUnitario, AliquotaIpi;
  QString Tipo;
  TDataSet* Itens = nullptr;
  // The item was written just now: no tax row of it can exist yet.
  bool ItemNovo = false;
};

// The tax register, CFOPs, billing types and rules read once and shared by
// the items of one posting.
class LeiturasImpostos;
struct LeiturasImpostosFim { void operator()(LeiturasImpostos* l) const; };
using LeiturasImpostosPtr = std::unique_ptr<LeiturasImpostos, LeiturasImpostosFim>;
LeiturasImpostosPtr NovasLeiturasImpostos();

// Writes the item's tax rows.  Total gets the sum of the rows whose tax is
// added ("C") minus those deducted ("D"), plus the IPI.  A rule of a tax
// other than ICMS and ICMSSUB is looked up under state "99" first; the
// first ICMS or ICMSSUB rule of the item also brings its IPI, PIS and COFINS
// rows (by the CFOP's flags).  A tax whose row already exists, or a row
// that cannot be written, makes the answer false (UltimaMensagemErro) while
// the other taxes are still written.  No transaction of its own; every row
// runs under a savepoint of the caller's.
bool GerarImpostosItem(const ItemImposto& Item, Decimal& Total, LeiturasImpostos* Leituras = nullptr);
bool GerarImpostosItem(const QString& CFOP, const QString& UF, const QString& CodClaFis, const QString& CodTipCliFat,
                       const QString& CodIte, double DivisorBase, double MultiplicadorBase, const Decimal& Quantidade,
                       const Decimal& ValorUnitario, const Decimal& DescontoUnitario, const Decimal& AliquotaIPI,
                       Decimal& TotalImpostos, const QString& Tipo, TDataSet* Itens = nullptr);

// The ICMS-credit remark of an invoice under the simplified regime (config
// "AliAprIcm"; 0 does nothing): Nota's `obs` becomes the sentence with the
// credit on the ICMS base of the items of Itens (field `Cod`).
void SomarImpostosNota(TDataSet& Itens, TDataSet& Nota);

// Changes (or adds) the item's row of one tax by hand and the item's
// `ValImp` with it.  Rate 0 changes nothing.  A failure shows "Erro ao
// Alterar Imposto" and leaves the row and the item as they were.
bool AlterarImpostoItem(TDataSet& Impostos, TDataSet& ImpostosItem, TDataSet& Item, const QString& CampoItem,
                        int CodIte, int CodImp, const Decimal& Base, const Decimal& Aliquota,
                        const Decimal& PorcentagemBase, int CodSitTri);

// Adds to a query not yet open four columns per tax shown in item grids
// (`ExiPed` 1): "ItemNomeImposto", "ItemBaseCalculo", "ItemAliImposto" and
// "ItemVlrImposto" followed by the tax name; the caller fills them.
void AdicionarColunasImpostoItem(TDataSet& Consulta);
