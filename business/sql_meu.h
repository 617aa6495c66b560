#pragma once
// Statements of the shared procedures on the global Conexao: values always
// bound, the result owned, failures raised as EDatabaseError.  The readers
// take NULL as zero or empty and drop the blanks that char(n) pads with.
#include <QString>
#include <QVariantList>
#include <string>
#include <string_view>
#include <unordered_map>

#include "foundation/db/resultado.h"
#include "foundation/decimal.h"

ResultadoPg ExecutarMeu(const QString& sql, const QVariantList& valores = {});

Decimal DecimalEm(const ResultadoPg& r, int linha, int coluna);
int InteiroEm(const ResultadoPg& r, int linha, int coluna);
QString TextoEm(const ResultadoPg& r, int linha, int coluna);

// TextoEm over a column whose values repeat (a reference over its sizes, a
// colour, a size): each distinct value is decoded once and shared.
class TextosRepetidosEm {
public:
  QString operator()(const ResultadoPg& r, int linha, int coluna);

private:
  struct Espalhar {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, QString, Espalhar, std::equal_to<>> lidos_;
};
