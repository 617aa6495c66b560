#pragma once
// The supplier-product link (table MerFor): a supplier's own product code
// tied to one of our products and to the tax situation codes its tax rows
// take when the supplier's NF-e XML is imported.
#include <QString>

struct VinculoProdutoXml {
  bool existe = false;
  int codMer = 0;
  QString cstIcm, cstIpi, cstPisCof;   // empty when not set

  // True when any of the three codes is missing.
  bool FaltaCst() const { return cstIcm.isEmpty() || cstIpi.isEmpty() || cstPisCof.isEmpty(); }
};

VinculoProdutoXml LerVinculoProdutoXml(int codFor, const QString& ref);

// The product reference (CodBar) of product cod; empty when there is none.
QString ReferenciaProdutoVinculo(int codMer);

// The code of the product of reference codBar (its code up to a first ","),
// 0 when there is none.
int ProdutoDaReferenciaVinculo(const QString& codBar);

// Writes the link of the supplier's code ref to the product of reference
// codBar (its code up to a first ","), updating the supplier's row of that
// code when there is one.  False, writing nothing, when no product has that
// reference.  A code text that is not a number is kept as no code.
bool GravarVinculoProdutoXml(int codFor, const QString& ref, const QString& codBar, const QString& cstIcm,
                             const QString& cstIpi, const QString& cstPisCof);
