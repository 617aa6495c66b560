#pragma once
// The totals of a sale, in four-decimal fixed point: the computed header
// fields, the net value, the commission, the discount percentage the item
// taxes use, the check of the totals row with its correction, the preview
// of the instalment panel and the reference summary.  One rule everywhere:
// discounts are taken on the gross value less the exchange credit, interest
// on the whole gross value; the net value is kept with two decimals.
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "foundation/decimal.h"

// The header values that take part in the totals (`pedsai`).
struct ValoresVenda {
  Decimal ValBru, PorDesVis, ValDes, PorDesAta, PorJurPra, ValJur, ValDesTro, ValDesAdi, ValLiq, ValCom;
};

// The computed fields of the header, each with two decimals.
struct CamposCalculadosVenda {
  Decimal ValDesVis, ValJurPra, ValDesAta, TotDes, TotJur;
};

// One item as the totals see it.
struct LinhaItemVenda {
  Decimal QuaVen, ValVen, PorCom;
};

CamposCalculadosVenda CalcularCamposVenda(const ValoresVenda& v);
// QuaVen × ValVen with two decimals.
Decimal TotalLinhaVenda(const LinhaItemVenda& linha);
Decimal BrutoDosItens(const std::vector<LinhaItemVenda>& itens);
// Gross + interest − discounts − exchange credit + expenses, two decimals.
Decimal LiquidoVenda(const ValoresVenda& v);
// Σ line × (1 − (gross − net) ÷ gross) × PorCom ÷ 100; 0 when the gross is
// 0.01 or less.
Decimal ComissaoVenda(const std::vector<LinhaItemVenda>& itens, const Decimal& valBru, const Decimal& valLiq);
// (gross − net) × 100 ÷ gross; 0 when the gross is not above 0.
Decimal CalculaDescontoParaImpostoDoItem(const Decimal& valBru, const Decimal& valLiq);
// The unit discount an item's taxes are computed with.
Decimal DescontoUnitarioImposto(const Decimal& valVen, const Decimal& porcentagem);

// Gross, net and commission rewritten from the items (the totals step and
// the rewrite from the grid).
ValoresVenda TotalizarVenda(ValoresVenda v, const std::vector<LinhaItemVenda>& itens);

// A change of a value field: the net value follows (two decimals) and the
// commission with it.  True when the net value changed.
bool AjustarLiquidoVenda(ValoresVenda& v, const std::vector<LinhaItemVenda>& itens);

// The check of the totals row.  A gross or net value that differs from what
// the items give by more than 0.009 is corrected; the first correction of
// the sale shown gives one warning text, the next ones none until
// NovaVenda.
class ConferenciaTotaisVenda {
public:
  void NovaVenda() { avisou_ = false; }
  // The item values were changed on purpose (a repricing): the next
  // correction of the sale shown goes without a warning.
  void MudouValorBruto() { avisou_ = true; }
  bool Avisou() const { return avisou_; }
  // Corrects v; the warning to show (empty: none).
  QString Conferir(ValoresVenda& v, const std::vector<LinhaItemVenda>& itens);

private:
  bool avisou_ = false;
};

QString MensagemValorVendaErrado(const Decimal& correto, const Decimal& informado);

// The instalment creation panel's preview: discount on the gross, interest
// on what is left.
struct PreviaParcelasVenda {
  Decimal desconto, juros, liquido;
};
PreviaParcelasVenda PreverParcelasVenda(const Decimal& valBru, const Decimal& porDes, const Decimal& porJur);

// Consecutive items whose references begin with the same two characters:
// one line each, "XY:" and their total quantity ("%3.0f").
QStringList ResumoReferencias(const std::vector<std::pair<QString, Decimal>>& itens);

// The totals step of an item operation, in the caller's transaction: gross,
// net and commission of the sale from its stored items.
void RecalcularTotaisVenda(int codPedSai);
