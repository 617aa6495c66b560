#pragma once
// A text line gathered from texts placed at columns, laid out as the text
// output lays them when they are written one by one: blanks up to a text's
// column, and a text whose column the line has already passed right after
// the previous one.
#include <QString>

struct TextosEmColunas {
  int fim = 0;   // the column after the last text
  QString texto;

  void Em(int coluna, const QString& t) {
    if (fim < coluna) texto += QString(coluna - fim, u' '), fim = coluna;
    texto += t;
    fim += static_cast<int>(t.size());
  }
};
