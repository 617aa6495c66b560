#pragma once
// The last word of a menu command that otherwise works out of sight: the user
// learns what it did, or why it did nothing, under the command's own caption.
#include <QString>

void AvisarConcluido(const QString& comando, const QString& texto);
void AvisarNaoFeito(const QString& comando, const QString& texto);
