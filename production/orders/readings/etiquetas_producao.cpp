#include "production/orders/readings/etiquetas_producao.h"

#include "foundation/texto/numeros.h"

namespace {

constexpr int kTamanhoEtiquetaMercadoria = 10;
constexpr int kTamanhoCodigoVenda = 6;
constexpr int kTamanhoEtiquetaEtapa = 20;

bool SoDigitos(const QString& texto) {
  for (const QChar c : texto)
    if (c < u'0' || c > u'9') return false;
  return true;
}

}  // namespace

ResultadoLeituraMercadoria LerEtiquetaMercadoria(const QString& codigo, const QString& ordem) {
  if (codigo.isEmpty()) return LeituraIgnorada{};
  if (codigo.size() == kTamanhoEtiquetaMercadoria || !ordem.isEmpty()) {
    const QString numPro = codigo.mid(kTamanhoCodigoVenda, 4);
    return LeituraMercadoria{ConverterInteiro(codigo.left(kTamanhoCodigoVenda)),
                             ConverterInteiro(numPro.isEmpty() ? ordem : numPro)};
  }
  if (codigo.size() == kTamanhoCodigoVenda) return CodigoVendaSemOrdem{};
  return LeituraIgnorada{};
}

std::optional<LeituraEtapa> LerEtiquetaEtapa(const QString& codigo) {
  if (codigo.size() != kTamanhoEtiquetaEtapa || !SoDigitos(codigo)) return std::nullopt;
  return LeituraEtapa{codigo.left(4).toInt(), codigo.mid(4, 6).toInt(), codigo.mid(10, 7).toInt(),
                      codigo.mid(17, 3).toInt()};
}
