#pragma once
// The composition by size and colour (`ComMerTamPad`), input reference by
// input reference: which variant of an input goes into which variant of the
// product and how much, read and written as two cross grids (sizes and
// colours).  No widgets here.
#include <QString>
#include <QStringList>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "foundation/decimal.h"

namespace composicao {

// A colour of a reference: its code and its name; both empty for the
// variants without colour.
struct Cor {
  QString cod, nome;
  bool operator==(const Cor&) const = default;
};

// The distinct sizes and colours of a reference's variants.
struct VariantesReferencia {
  QStringList tamanhos;
  std::vector<Cor> cores;
};
VariantesReferencia LerVariantesReferencia(const QString& referencia);

// The input references of the product reference's lines, each written as
// the reference, " - " and its name.
QStringList InsumosDaGrade(const QString& referenciaProduto);
// The reference of an entry of that list.
QString ReferenciaDoInsumo(const QString& entrada);
// The entry of a registered reference; empty when it is not registered.
QString EntradaDoInsumo(const QString& referencia);

// Cells: (product size, input size) and (product colour code, input colour code).
using CelulasGrade = std::map<std::pair<QString, QString>, QString>;

struct GradeTamanhoCor {
  CelulasGrade tamanhos, cores;
};
// The quantities of the lines between the two references.
GradeTamanhoCor LerGradeTamanhoCor(const QString& referenciaProduto, const QString& referenciaInsumo);
// Replaces the lines between the two references: for every filled size
// cell and every colour pair marked (neither empty nor "0"), one line
// between the product variant and the input variant when both exist.  A
// size cell that is not a number refuses the whole save (nothing changes).
// Returns the number of lines written.
int SalvarGradeTamanhoCor(const QString& referenciaProduto, const QString& referenciaInsumo,
                          const CelulasGrade& tamanhos, const std::set<std::pair<QString, QString>>& cores);
// Deletes the lines between the two references (references compared whole).
void ExcluirGradeTamanhoCor(const QString& referenciaProduto, const QString& referenciaInsumo);

}  // namespace composicao
