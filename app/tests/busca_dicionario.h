#pragma once
// Whether the name a look-up shows beside a code can be read: the table it
// opens is in the data dictionary with the key it reads by, and every name
// column is the table's own or one of the first five tables the dictionary
// links it to (the look-up reads those too).  Shared by the window check
// (the search fields of every window shown) and the check of the look-ups
// written in code.
#include <QString>
#include <QStringList>
#include <vector>

#include "foundation/geral/dicionario_leitura.h"

namespace {

// Empty when the dictionary has all of it; otherwise what it lacks
// ("tabela GenMer", "convenio.con").
QString FaltaNoDicionario(const LeituraDicionario& d, const QString& tabela, const QStringList& chaves,
                          const QStringList& nomes) {
  if (!d.TemTabela(tabela)) return QStringLiteral("tabela ") + tabela;
  for (const QString& c : chaves)
    if (!c.isEmpty() && !d.TemCampo(tabela, c)) return tabela + u'.' + c;
  const std::vector<Relacionamento> ligadas = d.Relacionamentos(tabela);
  for (const QString& n : nomes) {
    bool tem = n.isEmpty() || d.TemCampo(tabela, n);
    for (std::size_t i = 0; !tem && i < ligadas.size() && i < 5; ++i) tem = d.TemCampo(ligadas[i].Tabela(), n);
    if (!tem) return tabela + u'.' + n;
  }
  return {};
}

}  // namespace
