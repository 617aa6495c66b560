#pragma once
// The requisition's items as product label lines (the label form's product
// line: fields 0 to 19, each followed by a tab), one per item whose product
// exists, its quantity the number of labels.
#include <QStringList>

QStringList LinhasEtiquetasRequisicao(int codReqMat);
