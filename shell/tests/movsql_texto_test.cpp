// "Limpar Caracteres": SQL copied from a quoted string of program source
// back into plain text.
#include "shell/movsql_texto.h"

#include <gtest/gtest.h>

namespace {
TEST(LimparCaracteres, TextoCopiadoDeUmaCadeiaDoFonte) {
  struct Caso {
    QStringList antes, depois;
  } casos[] = {
      // The opening quote goes; a quoted line break splits, doubled quotes halve.
      {{"'select * from x '#$D#$A'where a = ''1''"}, {"select * from x ", "where a = '1'"}},
      // A break without the quote after it.
      {{"'select a'#$D#$A + 'from b'"}, {"select a", " + 'from b'"}},
      // The new line is treated in its turn: its quotes and blanks too.
      {{"'a'#$D#$A'b  ''c''"}, {"a", "b 'c'"}},
      // Runs of blanks become one, again and again.
      {{"select     a,  b"}, {"select a, b"}},
      // A following line loses its opening quote; the first keeps one not at its start.
      {{"select 'x'", "'from b"}, {"select 'x'", "from b"}},
      {{""}, {""}},
  };
  for (const Caso& c : casos) EXPECT_EQ(LimparCaracteres(c.antes), c.depois) << c.antes.join('\n').toStdString();
}
}  // namespace
