#pragma once
// The customer labels' layout (\ini\EtiCli.ini, section "Cliente") and
// where each field of a label falls on the sheet.  A missing key reads 0
// (false), so a field without its "v" key is not printed.
#include <QPoint>
#include <QString>

class TIni;

struct FolhaEtiquetas {
  int disHor = 0;      // tenths of a millimetre from one label to the next
  int disVer = 0;      // tenths of a millimetre from one row to the next
  int numEtiLin = 0;   // labels per row
  int numLinFol = 0;   // rows per sheet
  int marEsq = 0, marSup = 0;   // millimetres
};
FolhaEtiquetas LerFolhaEtiquetas(const TIni& layout);

struct CampoEtiqueta {
  int coluna = 0, linha = 0;   // millimetres inside the label
  int fonte = 0;               // points
  bool visivel = false;
};
// The keys "c", "l", "t", "v" + the column's name; the street column Rua
// takes the keys of "End".
CampoEtiqueta LerCampoEtiqueta(const TIni& layout, const QString& coluna);

// The point of a field on label column i, row j, in device pixels: the
// horizontal step is whole millimetres (disHor div 10), the vertical keeps
// its tenths.
QPoint PosicaoCampoEtiqueta(const FolhaEtiquetas& folha, const CampoEtiqueta& campo, int i, int j, double pixelsMmX,
                            double pixelsMmY);

// The next label after (i, j): true when it starts a new sheet.
bool AvancarEtiqueta(const FolhaEtiquetas& folha, int& i, int& j);
