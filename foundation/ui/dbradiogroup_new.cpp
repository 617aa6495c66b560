#include "foundation/ui/dbradiogroup_new.h"

#include <QFontMetrics>

#include "foundation/ui/grupo_opcoes.h"

tDbRadioGroupNew::tDbRadioGroupNew(QWidget* pai) : TDBRadioGroup(pai) {}

bool tDbRadioGroupNew::DefinirPorTexto(const QString& displayText) {
  const int barra = displayText.indexOf(QLatin1Char('|'));
  if (barra < 0) return false;
  const QStringList codigos = displayText.left(barra).split(QLatin1Char(','));
  const QStringList textos = displayText.mid(barra + 1).split(QLatin1Char(','));
  Values = codigos;
  SetItems(textos);
  SetColumns(textos.size());
  const QFontMetrics medida(font());
  int maior = 0;
  for (const QString& t : textos) maior = qMax(maior, medida.horizontalAdvance(t));
  resize(Columns() * (maior + 20) + 18, height());
  CaberGrupoOpcoes(*this);
  return true;
}
