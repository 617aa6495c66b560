#pragma once
// The bill of materials a CAD system exports as text: a header line, then
// one component per line in tab-separated fields (reference, level, name,
// process, length, width, total).  Reading and checking the whole file
// comes first, the questions about inactive references next, and only then
// one short transaction writes the reactivations and the lines.
#include <QString>
#include <vector>

#include "foundation/decimal.h"

namespace composicao {

// The message of a line that lacks a required field.
extern const QString EstruturaIncorretaCad;

struct LinhaCad {
  QString referencia, componente, total;  // total as written in the file
  double quantidade = 0;                  // total read in the session's format
};

// The file's components, or the error that stops the import (the structure
// message, or a total that is not a number).
struct ArquivoCad {
  std::vector<LinhaCad> linhas;
  QString erro;
};
ArquivoCad LerArquivoCad(const QString& conteudo);
// The file's text: UTF-8 when it is valid UTF-8, else the Windows code page
// CAD systems write in.
QString DecodificarArquivoCad(const QByteArray& bytes);

// What the product register says about a reference.
enum class SituacaoReferencia { Importavel, Inativa, NaoImportavel };
struct ReferenciaCad {
  int cod = 0;  // the first product of the reference
  SituacaoReferencia situacao = SituacaoReferencia::NaoImportavel;
};
// Not registered, or the product's own reference: not importable.
ReferenciaCad AvaliarReferenciaCad(const QString& referencia, const QString& referenciaProduto);

struct ReferenciaNaoImportada {
  QString referencia, insumo;
};

// What the answered import writes.
struct PlanoImportacaoCad {
  struct Linha {
    int insumo = 0;
    LinhaCad origem;
  };
  std::vector<Linha> linhas;
  std::vector<int> reativar;                     // inactive products the person recovered
  std::vector<ReferenciaNaoImportada> naoImportadas;
  // A reference listed once, in the order first met.
  void NaoImportar(const LinhaCad& l);
};

// One transaction: the recovered products active again, then one general
// line per imported component (quantity per unit by the reference
// quantity, the total kept as the recipe).  Raises on any failure, nothing
// kept.
void GravarImportacaoCad(int produto, const Decimal& quaRef, const PlanoImportacaoCad& plano);

}  // namespace composicao
