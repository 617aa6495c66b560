#include "reports/engine/valor_layout.h"

int InteiroLayout(const QString& v, int padrao) {
  bool ok = false;
  const int n = v.trimmed().toInt(&ok);
  return ok ? n : padrao;
}
