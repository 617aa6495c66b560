#include "nfe/model/layout_txt.h"

QString ObterLayoutTXT(const QString& /*versao*/) { return {}; }
