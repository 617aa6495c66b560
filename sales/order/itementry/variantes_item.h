#pragma once
// What the item dialog reads of the product variants, each a keyed query on
// `mercador` or `MerCodBar` (never whole tables in memory): the variant by
// code, by extra barcode, by EAN, the rows of a reference, and the prices
// the proposal needs.
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

#include "foundation/decimal.h"

class TDataSet;
#include "sales/order/itementry/precos_item.h"

struct VarianteItem {
  int cod = 0;
  QString codbar, codpad, codtam, gra, mer, uni, obsven, desfor, unicom;
  bool utiDes = false;
  int codmar = 0;
  Decimal fatConUni;
};

std::optional<VarianteItem> VariantePorCodigo(int cod);
// An extra barcode (`MerCodBar`) and then its variant.
std::optional<VarianteItem> VariantePorCodigoBarrasExtra(const QString& codigo);
std::optional<VarianteItem> VariantePorEan(const QString& codigo);
// The first row of a reference in the order reference, colour, size.
std::optional<VarianteItem> PrimeiraDaReferencia(const QString& referencia);
// Every row of a reference in that order.
std::vector<VarianteItem> VariantesDaReferencia(const QString& referencia);
// Every row of a reference (in that order) and which of them is the first
// (-1: none), read together for a look-up that shows them all.
struct VariantesComPrimeira {
  QString referencia;
  std::vector<VarianteItem> todas;
  int primeira = -1;
};
VariantesComPrimeira LerVariantesComPrimeira(const QString& referencia);
// The variant of a reference with a colour and a size (empty and NULL
// alike), case as typed.
std::optional<VarianteItem> VarianteDaReferencia(const QString& referencia, const QString& codPad,
                                                 const QString& codTam);

// `tamanho.ord` of the sizes given; a size missing from the table has none.
std::map<QString, int> OrdemDosTamanhos(const QStringList& tamanhos);

// The price columns of a price source that `mercador` has, quoted:
// ValVen<NumTab> and, with it, PorCom<NumTab>.  The columns change only
// with the schema, so a dialog asks once per price source.
struct ColunasPrecoItem {
  QString NumTab;
  std::optional<QString> ValVen, PorCom;
  QString CampoValVen, CampoPorCom;   // the same columns as field names (empty: none)
};
ColunasPrecoItem ColunasDePreco(const QString& numTab);
// The price data of a variant for those columns.
ProdutoPrecoItem PrecoDoProduto(int cod, const ColunasPrecoItem& colunas);
// The same from a `mercador` row already read (a data set on it); none when
// its current row is not that variant's.
std::optional<ProdutoPrecoItem> PrecoDaLinhaDoProduto(const TDataSet& mercador, int cod,
                                                      const ColunasPrecoItem& colunas);
// Whether NumTab names a price table (`TabPre.cod`), and its row for the
// variant.
bool TabelaPrecoExiste(const QString& numTab);
std::optional<LinhaTabelaPrecoItem> LinhaTabelaPrecoDe(const QString& numTab, int codMer);
// The price of a reference when exactly this quantity is sold.
std::optional<Decimal> PrecoPorQuantidadeVendida(const QString& referencia, const Decimal& quantidade);
// The prices the variant has in the tables 1 to 5, in table order, those
// without a row skipped.
std::vector<Decimal> PrecosTabelasUmACinco(int codMer);
// The colour's name, empty when unknown.
QString NomeDaCor(const QString& codPad);
QString NomeDaMarca(int codMar);
// The quantity a set pair (either order) has in the sale.
std::optional<int> QuantidadeConjunto(int codPedSai, int codMer1, int codMer2);
