#include "masterdata/parties/etiquetas_clientes.h"

#include <cmath>

#include "foundation/ini/ini.h"

namespace {
const QString SecaoEtiquetas = QStringLiteral("Cliente");

int InteiroEtiqueta(const TIni& layout, const QString& chave) {
  return layout.ReadString(SecaoEtiquetas, chave).trimmed().toInt();
}
}  // namespace

FolhaEtiquetas LerFolhaEtiquetas(const TIni& layout) {
  FolhaEtiquetas f;
  f.disHor = InteiroEtiqueta(layout, QStringLiteral("gDisHor"));
  f.disVer = InteiroEtiqueta(layout, QStringLiteral("gDisVer"));
  f.numEtiLin = InteiroEtiqueta(layout, QStringLiteral("gNumEtiLin"));
  f.numLinFol = InteiroEtiqueta(layout, QStringLiteral("gNumLinFol"));
  f.marEsq = InteiroEtiqueta(layout, QStringLiteral("gMarEsq"));
  f.marSup = InteiroEtiqueta(layout, QStringLiteral("gMarSup"));
  return f;
}

CampoEtiqueta LerCampoEtiqueta(const TIni& layout, const QString& coluna) {
  const QString nome = coluna.compare(QLatin1String("Rua"), Qt::CaseInsensitive) == 0 ? QStringLiteral("End") : coluna;
  CampoEtiqueta c;
  c.coluna = InteiroEtiqueta(layout, u'c' + nome);
  c.linha = InteiroEtiqueta(layout, u'l' + nome);
  c.fonte = InteiroEtiqueta(layout, u't' + nome);
  c.visivel = InteiroEtiqueta(layout, u'v' + nome) != 0;
  return c;
}

QPoint PosicaoCampoEtiqueta(const FolhaEtiquetas& folha, const CampoEtiqueta& campo, int i, int j, double pixelsMmX,
                            double pixelsMmY) {
  const double x = (campo.coluna + (folha.disHor / 10) * i + folha.marEsq) * pixelsMmX;
  const double y = (j * folha.disVer / 10.0 + campo.linha + folha.marSup) * pixelsMmY;
  return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

bool AvancarEtiqueta(const FolhaEtiquetas& folha, int& i, int& j) {
  ++i;
  if (i == folha.numEtiLin) {
    i = 0;
    ++j;
  }
  if (j > folha.numLinFol - 1) {
    i = 0;
    j = 0;
    return true;
  }
  return false;
}
