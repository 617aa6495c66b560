#pragma once
// The counter scale's product file: one fixed-width line per product marked
// for the scale, in Windows-1252, written whole.  A product whose value does
// not fit its field (a code of more than 6 digits, a price from 10,000.00
// up) would shift every later field on the scale: it is left out and named.
#include <QString>
#include <vector>

#include "foundation/decimal.h"

struct ProdutoBalanca {
  int secao = 0;
  QString unidade;
  QString codbar;
  Decimal valven;
  int diasValidade = 0;
  QString descricao;
  int tara = 0;
};

// The file, a setting (ArquivoBalanca of the installation's section of
// \ini\config.ini; default \itensmgv.txt).
QString ArquivoBalanca();
// False when a value does not fit its field.
bool LinhaBalanca(const ProdutoBalanca& p, QString& linha);
std::vector<ProdutoBalanca> ProdutosBalanca();
