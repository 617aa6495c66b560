#pragma once
// What a sheet of labels holds, worked out before anything is drawn: the
// barcode text of a line, a field's text lines, the paper, and where each
// label of the ticked lines falls on which page.
#include <QString>
#include <QStringList>
#include <vector>

#include "inventory/labels/streams/pedido_etiquetas.h"

// The layout's "Barras:" item index: 0 Interleaved 2 of 5, 1 EAN-13, any
// other Code 128 C.
SimbologiaEtiqueta SimbologiaDoLayout(int indice);

// The barcode text of a line's fields f for kind tipo, the layout's
// symbology and source field ("cod", "codean", "codbar").  A leading "Ò"
// asks for Code 128 code set C.
QString TextoBarrasEtiqueta(int tipo, SimbologiaEtiqueta simbologia, const QString& campo, const QStringList& f);

// A field's options from the layout.
struct OpcoesCampoEtiqueta {
  QString fixo;           // e: printed when the value is empty
  bool inteiro = false;   // d: drop the decimals
  bool inverter = false;  // i: no "." or ",", written backwards
  int tamanhoLinha = 10000;  // tl
  int linhas = 1;            // nl
};

// The text lines a field prints (at most nl, words never split).
QStringList LinhasCampoEtiqueta(const QString& valor, const OpcoesCampoEtiqueta& opcoes);

// A label's place on its sheet, counted from 0.
struct PosicaoEtiqueta {
  int pagina = 0;
  int linha = 0;
  int coluna = 0;
};

// The grid of a sheet.  A count below 1 counts 1.
struct GradeEtiquetas {
  int porLinha = 1;
  int linhasFolha = 1;
  GradeEtiquetas(int etiquetasPorLinha, int linhasPorFolha);
};

// The position of the start label inicio (below 1 counts 1) on the first page.
PosicaoEtiqueta PosicaoInicialEtiqueta(const GradeEtiquetas& grade, int inicio);

// One label to draw: the line it comes from and its place.
struct EtiquetaPlanejada {
  int indiceLinha = 0;
  PosicaoEtiqueta posicao;
};

// The labels of the lines in list order, copias[i] of line i (0 for an
// unticked line or one without a valid quantity), from the start label
// onwards; a new page starts only when a label still follows.
std::vector<EtiquetaPlanejada> PlanejarEtiquetas(const std::vector<int>& copias, const GradeEtiquetas& grade,
                                                 int inicio);

// The copies a ticked line prints: products field 1 and employees field 3
// (not a whole number or not above 0: none), production stages one.
int CopiasLinhaEtiqueta(int tipo, const QStringList& f);

// The label-sized paper in tenths of a millimetre, from the pitches in
// tenths and the bottom margin in millimetres.
struct PapelEtiquetas {
  int largura = 0;
  int comprimento = 0;
};
PapelEtiquetas PapelEtiquetasDe(int distanciaHorizontal, int distanciaVertical, const GradeEtiquetas& grade,
                                int margemInferior);
