#include "nfe/model/conversao.h"

#include <cstring>

namespace {
char16_t MinusculaAsciiConversao(char16_t c) { return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c; }
}  // namespace

bool CodigoIgual(QStringView texto, const char* codigo) {
  const std::size_t n = std::strlen(codigo);
  if (static_cast<std::size_t>(texto.size()) != n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    const auto c = static_cast<char16_t>(static_cast<unsigned char>(codigo[i]));
    if (MinusculaAsciiConversao(texto[static_cast<qsizetype>(i)].unicode()) != MinusculaAsciiConversao(c))
      return false;
  }
  return true;
}
