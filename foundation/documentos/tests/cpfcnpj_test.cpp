#include <gtest/gtest.h>

#include "foundation/documentos/cpfcnpj.h"

namespace {
TEST(ValidarCpfCnpj, Casos) {
  struct Caso {
    const char* texto;
    bool valido;
  } casos[] = {
      {"", true},
      {"123.456.789-09", true},
      {"12345678909", true},
      {"  529.982.247-25 ", true},
      {"12345678908", false},        // last digit altered
      {"12345678919", false},        // first check digit altered
      {"11111111111", true},         // one repeated digit is not refused
      {"11.222.333/0001-81", true},
      {"11222333000181", true},
      {"11222333000182", false},
      {"11222333000191", false},
      {"04.252.011/0001-10", true},
      {"123.456.789-0a", false},     // a letter inside
      {"123 456 789 09", false},     // a blank inside
      {"1234567890", false},         // other lengths
      {"123456789012", false},
  };
  for (const auto& c : casos) EXPECT_EQ(ValidarCpfCnpj(QString::fromLatin1(c.texto)), c.valido) << c.texto;
}
}  // namespace
