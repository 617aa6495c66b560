#pragma once
// The arithmetic of the item entry dialog, without widgets or database: the
// proposed price of a variant, the current value and its discounts, the unit
// value's tax bases, the supplier conversion, the scale labels and the
// quantity check.  Values are exact (Decimal); the display formats the
// caller hands the dialog are applied only to the texts returned.
#include <QString>
#include <optional>

#include "foundation/decimal.h"

// "0" names no price table.
QString NormalizarNumTab(const QString& numTab);

// What the dialog knows when it proposes a price.
struct EntradaPrecoItem {
  QString TipMov;
  QString NumTab;              // already normalised
  Decimal PorRea;              // readjust percentage
  Decimal PorComPad;           // the document's commission (0: none)
  bool vMudValUni = true;
  bool Alterando = false;
  QString ValVenAtuAtual;      // the current text of "Vlr Venda Atual:"
  bool CadReqMatValCus = true; // material requisitions valued at cost
  QString ForVal = QStringLiteral("%8.2n");
  QString ForCus = QStringLiteral("%8.2n");
};

// The variant's row as far as the price needs it.  ValVenColuna is set
// when `mercador` has the column ValVen<NumTab> (its value; NULL reads 0).
struct ProdutoPrecoItem {
  std::optional<Decimal> ValVenColuna;
  Decimal PorComColuna;
  Decimal ValCus;
  Decimal ValCusCal;
};

// A price table's row for the variant.
struct LinhaTabelaPrecoItem {
  Decimal ValVen;
  Decimal ValPro;
  std::optional<Decimal> PorCom;   // nullopt: empty
};

struct PropostaPrecoItem {
  bool mantido = false;        // an item being altered keeps its price: nothing else is set
  Decimal ValVen;
  bool vValVenPro = false;
  QString eValVenAtu;
  QString ePorCom;
  QString eValCus;
  std::optional<bool> eValHabilitado;   // sales only: whether the unit value may be typed
};

// The proposal for a variant found (produto) with, when NumTab names a price
// table, whether the table exists and its row for the variant.
PropostaPrecoItem ProporPrecoItem(const EntradaPrecoItem& e, const ProdutoPrecoItem& produto, bool tabelaExiste,
                                  const std::optional<LinhaTabelaPrecoItem>& linha);

// Current value V less the percentage P and the value D.
struct DescontosItem {
  std::optional<QString> eVal;   // nullopt with vPag: the unit value stays
  QString eValPorDes;
  QString eValTotDes;
};
DescontosItem CalcularDescontosItem(const Decimal& V, const Decimal& P, const Decimal& D, bool vPag,
                                    const QString& ForVal);

// Without the discount band, a unit value below the current value is the
// item's discount ("%7.2f").
QString DescontoPeloValorUnitario(const Decimal& atual, const Decimal& unitario);

// A tax base: quantity x unit value, "%n".
QString BaseCalculoItem(const Decimal& quantidade, const Decimal& unitario);

// A tax value: base x (percentage of the base / 100) x rate / 100, "%6.2f".
QString ValorImpostoItem(const Decimal& base, const Decimal& porBase, const Decimal& aliquota);

// The unit value from the supplier's quantity and value for the quantity
// typed; nullopt unless all three are above 0.
std::optional<QString> ValorPelaQuantidadeFornecedor(const Decimal& Qf, const Decimal& Vf, const Decimal& Q,
                                                     const QString& ForVal);

// The supplier's quantity or value changed: our quantity is factor x Qf;
// with a factor above 0 the unit value is Vf / factor.
struct ConversaoFornecedor {
  QString eQua;
  std::optional<QString> eVal;
};
ConversaoFornecedor ConverterFornecedor(const Decimal& FatConUni, const Decimal& Qf, const Decimal& Vf,
                                        const QString& ForQua, const QString& ForVal);

// A 12-digit code from a reader beginning with "0000" is an EAN-13 whose
// leading zero the reader dropped.
QString CodigoLidoCompleto(const QString& codigo);

// A scale label: 13 characters beginning with "2".
bool EtiquetaBalanca(const QString& codigo);

// Price label: characters 2 to 5 the reference, 6 to 12 the total in cents.
struct EtiquetaPreco {
  QString referencia;
  Decimal total;
};
EtiquetaPreco LerEtiquetaPreco(const QString& codigo);
// The quantity that the unit value makes of the total, to within 0.01;
// nullopt for a unit value of 0 (the user prices the item).
std::optional<Decimal> QuantidadeEtiquetaPreco(const Decimal& total, const Decimal& unitario);

// Weight label: characters 2 to 7 the product code, 8 to 12 the quantity;
// in kilograms the quantity is in grams.
struct EtiquetaPeso {
  int codigo = 0;
  int quantidade = 0;
};
EtiquetaPeso LerEtiquetaPeso(const QString& codigo);
Decimal QuantidadeEtiquetaPeso(int quantidade, const QString& unidade);

// The single-mode quantity check: refused at 0 or less, above 999999, or
// typed as a six-character whole number (a code read into the quantity).
bool QuantidadeItemAceita(const QString& texto);

// The item discount in percent of the current value ("% Desc...").
Decimal PercentualDescontoItem(const Decimal& desconto, const Decimal& atual);
