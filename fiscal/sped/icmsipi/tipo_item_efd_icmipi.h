#pragma once
// TIPO_ITEM of many products at once, by their sections' types: the
// product registers and the stock block read it for all their products in
// one statement.
#include <QHash>
#include <QString>
#include <vector>

// By product code; a product or section that was not found is absent (its
// type is that of kSecaoNaoEncontrada).
QHash<int, QString> TiposItemEfd(const std::vector<int>& produtos);
// The type of produto in tipos, a missing one included.
QString TipoItemDe(const QHash<int, QString>& tipos, int produto);
