#pragma once
// The chart-of-accounts import: lines "code. name" (or "code.<TAB>name").
#include <QString>

// False for a line without code or name.
bool LerLinhaPlanoContas(const QString& linha, QString& codigo, QString& nome);
// Imports the file in one transaction: the whole chart is replaced while no
// allocation uses it, else the file's entries are added to it.
void ImportarArquivoPlanoContas(const QString& arquivo);
