#pragma once
// A statement being built: text with $n placeholders and their values.
#include <QString>
#include <vector>

#include "foundation/db/valor.h"

struct ComandoSql {
  QString texto;
  std::vector<Valor> params;
  // Binds v and returns its placeholder.
  QString Param(const Valor& v) {
    params.push_back(v);
    return QStringLiteral("$") + QString::number(params.size());
  }
};
