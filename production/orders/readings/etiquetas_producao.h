#pragma once
// The two production label codes read at the stations, without windows or
// database.
//
// The goods label (printed for each transfer item): product code in
// characters 1-6, production order in 7-10.  A product's own sales code
// (the six digits alone) is accepted only with the order typed in "O.P.".
//
// The stage label: order (4), product (6), operation detail (7) and
// quantity (3), twenty digits.
#include <QString>
#include <optional>
#include <variant>

struct LeituraMercadoria {
  int codMer = 0;
  int numPro = 0;
  bool operator==(const LeituraMercadoria&) const = default;
};
// A sales code read while "O.P." is empty: the station tells so.
struct CodigoVendaSemOrdem {
  bool operator==(const CodigoVendaSemOrdem&) const = default;
};
// Any other text: ignored, it stays in the reader field.
struct LeituraIgnorada {
  bool operator==(const LeituraIgnorada&) const = default;
};
using ResultadoLeituraMercadoria = std::variant<LeituraMercadoria, CodigoVendaSemOrdem, LeituraIgnorada>;

// The reader's text with the "O.P." field's text.  The order comes from
// characters 7-10 when the code has them, else from "O.P.".
ResultadoLeituraMercadoria LerEtiquetaMercadoria(const QString& codigo, const QString& ordem);

struct LeituraEtapa {
  int codPedPro = 0;
  int codMer = 0;
  int codDetOpe = 0;
  int qua = 0;
  bool operator==(const LeituraEtapa&) const = default;
};
// Nothing unless the code is exactly twenty digits.
std::optional<LeituraEtapa> LerEtiquetaEtapa(const QString& codigo);
