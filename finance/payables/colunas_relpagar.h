#pragma once
// The column layout of the payables list, without widgets: the sixteen data
// columns with their keys, default positions and widths and header cells,
// the file "\ini\rPag.ini" that keeps the user's order (section
// "Consulta.colunas") and widths ("Consulta.width"), and the move of one
// column that keeps the positions a permutation of 1 to 16.
#include <QString>
#include <array>

inline constexpr int kColunasRelPagar = 16;

// The data columns in the order of their keys (the position of each is its
// grid column; column 0 holds the mark).
enum ColunaRelPagar {
  cCod, cFor, cDoc, cVal, cValJur, cValTot, cVct, cPag, cPgt, cCat, cObs, cRecDup, cLot, cCodPar, cCodFor, cDatEmi
};

struct DefinicaoColunaRelPagar {
  const char* chavePosicao;   // cColCod...
  const char* chaveLargura;   // cWidCod...
  int larguraPadrao;
  const char* cabecalho;      // "caption|field|type"
};

const DefinicaoColunaRelPagar& DefinicaoRelPagar(int coluna);

struct LayoutRelPagar {
  std::array<int, kColunasRelPagar> posicao{};   // 1..16, by column key
  std::array<int, kColunasRelPagar> largura{};

  // The default positions 1..16 in key order and the default widths.
  static LayoutRelPagar Padrao();
  // The column key shown at a grid position (1..16), or -1.
  int ColunaNaPosicao(int posicao) const;
};

inline const QString kArquivoRelPagar = QStringLiteral("\\ini\\rPag.ini");

// The layout kept in the file; when its position section does not hold
// exactly sixteen keys, or two keys share a position, both sections are
// erased from the file and the defaults apply.  A key missing from the
// width section keeps its default width.
LayoutRelPagar LerLayoutRelPagar(const QString& arquivo = kArquivoRelPagar);

// Both sections written whole; raises EArquivo when the file cannot be written.
void GravarLayoutRelPagar(const LayoutRelPagar& layout, const QString& arquivo = kArquivoRelPagar);

// The column at grid position de goes to position para; every column between
// shifts by one.  Positions outside 1..16 change nothing.
void MoverColunaRelPagar(LayoutRelPagar& layout, int de, int para);
