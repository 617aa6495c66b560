#include "nfe/model/codigo_numerico.h"

#include <QRandomGenerator>
#include <algorithm>
#include <array>

namespace {
constexpr std::array<qint64, 20> CodigosNumericosProibidos = {
    0,        11111111, 22222222, 33333333, 44444444, 55555555, 66666666, 77777777, 88888888, 99999999,
    12345678, 23456789, 34567890, 45678901, 56789012, 67890123, 78901234, 89012345, 90123456, 1234567};

// 0..99999998: 99,999,999 values.
constexpr quint32 QuantidadeCodigosNumericos = 99999999u;

std::function<quint32()>& FonteCodigoNumerico() {
  static std::function<quint32()> fonte;
  return fonte;
}

quint32 SortearBrutoCodigoNumerico() {
  const auto& fonte = FonteCodigoNumerico();
  return fonte ? fonte() : QRandomGenerator::system()->generate();
}

// Uniform over the range: draws at or above the largest multiple of the
// range size that fits in 32 bits are thrown away instead of folded in.
int SortearCodigoNumerico() {
  constexpr quint64 limite = (quint64(1) << 32) / QuantidadeCodigosNumericos * QuantidadeCodigosNumericos;
  for (;;) {
    const quint32 bruto = SortearBrutoCodigoNumerico();
    if (bruto < limite) return static_cast<int>(bruto % QuantidadeCodigosNumericos);
  }
}
}  // namespace

bool ValidarCodigoNumerico(qint64 codigo, qint64 numero) {
  return codigo != numero &&
         std::find(CodigosNumericosProibidos.begin(), CodigosNumericosProibidos.end(), codigo) ==
             CodigosNumericosProibidos.end();
}

int GerarCodigoNumerico(qint64 numero) {
  for (;;) {
    const int codigo = SortearCodigoNumerico();
    if (ValidarCodigoNumerico(codigo, numero)) return codigo;
  }
}

void DefinirFonteCodigoNumerico(std::function<quint32()> fonte) { FonteCodigoNumerico() = std::move(fonte); }
