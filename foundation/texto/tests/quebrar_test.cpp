#include <gtest/gtest.h>

#include <vector>

#include "foundation/texto/quebrar.h"

namespace {
std::vector<QString> Quebrar(const char* texto, std::vector<int> larguras, const char* fill = " ") {
  std::vector<QString> linhas(larguras.size(), QStringLiteral("lixo"));
  std::vector<QString*> p;
  for (auto& l : linhas) p.push_back(&l);
  QuebrarTexto(QString::fromUtf8(texto), p.data(), static_cast<int>(p.size()), QString::fromUtf8(fill), larguras.data());
  return linhas;
}

using L = std::vector<QString>;

TEST(QuebrarTexto, Casos) {
  struct Caso {
    const char* texto;
    std::vector<int> larguras;
    L esperado;
  } casos[] = {
      {"abc, def", {5, 5}, {"abc, ", "def  "}},
      {"abc def", {5, 5}, {"abc d", "ef   "}},        // the last word is cut at the line's end
      {"abc", {4, 4, 4}, {"abc ", "    ", "    "}},
      {"abcd", {4, 4}, {"abcd", ""}},                  // filled exactly: the rest stays empty
      {"ab\r\ncd", {4, 4, 4}, {"ab  ", "cd  ", "    "}},
      {"ab cdefg,h", {4, 4, 4}, {"ab  ", "cdefg,", "h   "}},   // a piece that overflows its line
      {"abcdefghij", {3, 3}, {"abc", "def"}},           // text beyond the last line is dropped
      {"", {2, 2}, {"  ", "  "}},
  };
  for (const auto& c : casos) EXPECT_EQ(Quebrar(c.texto, c.larguras), c.esperado) << c.texto;
}

TEST(QuebrarTexto, PreenchimentoDeVariosCaracteres) {
  EXPECT_EQ(Quebrar("ab", {5}, "-="), (L{"ab-=-"}));
  EXPECT_EQ(Quebrar("ab", {5}, ""), (L{"ab"}));
}
}  // namespace
