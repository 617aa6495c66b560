#pragma once
// Shared by the item group writers of TNFeW (det, prod and its special
// groups, the tax groups): small helpers that do not belong to the class.
#include <QString>

class TGerador;

// "Número de ocorrências maior que o máximo permitido - Máximo <maximo>"
// with the description every occurrence alert of the items carries.
void AlertarMaximoOcorrenciasItem(TGerador& gerador, const QString& ID, const QString& TAG, int maximo);
