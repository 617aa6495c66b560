#pragma once
// The item road of a purchase, without widgets: items added (one per
// product variant), altered and deleted, and the whole purchase deleted.
// Each item is one transaction with the estimated stock of its product
// (never the actual one), its tax rows and the purchase's totals (`ValBru`
// the sum of the items' totals, `ValImp` the signed sum of their tax
// rows); the purchase is locked and its guards checked again inside it.
// Questions to a person are asked by the caller before; their answers
// travel in the request.  On false a refusal was shown or
// UltimaMensagemErro holds the failure for the caller to show.
#include <QList>
#include <QString>
#include <QStringList>

#include "foundation/decimal.h"

enum class OperacaoItemCompra { Inserir, Alterar, ExcluirItem, ExcluirCompra };

// The guards of an operation, with their messages: the old date without
// "CadPedEnt.AltComDatAnt", exported, posted, consignment items.  codItem:
// the selected item (alteration and deletion of an item).
bool ItemCompraPermitido(OperacaoItemCompra op, int codPed, int codItem = 0);

// One tax panel of the item dialog (IPI, ICMS substitution).
struct PainelImpostoItemCompra {
  bool Mostrado = false;
  Decimal BasCal, PorBasCal, Ali;
  int CodSitTri = 0;
};

struct VarianteCompra {
  int CodMer = 0;
  Decimal Qua;
};

struct EntradaItensCompra {
  int CodPed = 0;
  QList<VarianteCompra> Variantes;   // one item per variant with a quantity above 0
  bool QuantidadeFornecedor = false; // the single-quantity panel was shown
  Decimal QuaFor;                    // the supplier's quantity typed there
  QString Val;                       // the unit value as typed
  int CasasValor = 2;                // decimals of the unit-value format
  QString NumLot, Des, NovoValVen, NovaDesFor;
  PainelImpostoItemCompra Ipi, IcmSub;
  // Out: the items written (in order) and the failures of the variants
  // that were left out (each variant is its own transaction).
  QList<int> Inseridos;
  QStringList Falhas;
};
bool InserirItensCompra(EntradaItensCompra& entrada);

// The unit value as stored: to 4 decimals unless the format shows 5 or more.
QString ValorUnitarioCompra(const QString& digitado, int casas);

struct AlteracaoItemCompra {
  int CodPed = 0, CodItem = 0, CodMer = 0;
  QString Qua, Val;
  int CasasValor = 2;
  PainelImpostoItemCompra Ipi, IcmSub;
  bool VoltarParaOrigem = false;     // "Sim" to the question, asked before
};
// The log rows of the changed code, quantity or value take a reason asked
// before the transaction, from the item as read then; an item changed
// meanwhile at another workstation is refused under the lock.
bool AlterarItemCompra(const AlteracaoItemCompra& alteracao);

// voltarParaOrigem: "Sim" to the question, asked before.
bool ExcluirItemCompra(int codPed, int codItem, bool voltarParaOrigem);

// Items, their taxes and stock, their returns to the purchase order, the
// log, the instalments and transport and the header, all at once; a
// failure keeps the purchase whole.
bool ExcluirCompra(int codPed);

// The goods total the header must hold: Σ round(Qua x Val, 2).
Decimal TotalItensCompra(int codPed);

// The item came from a purchase order (the caller asks first).
bool ItemCompraVeioDeOrdem(int codItem);

// Open purchase requests of a product: the quantity asked for; and all of
// them marked bought.
Decimal RequisicoesCompraAbertas(int codMer);
void BaixarRequisicoesCompra(int codMer);

// The material requisitions made from the purchase's items (their codes,
// none when no item has one).
QList<int> RequisicoesMateriaisCompra(int codPed);
// Items whose requisition item no longer exists lose the link.
void LimparRequisicoesSumidasCompra(int codPed);
