#include "sales/reports/layout_chepedsai.h"

#include "foundation/sessao/sessao.h"

QString ArquivoLayoutChePedSai() { return PastaSistema + QStringLiteral("\\ini\\ChePedSai.ini"); }
