#pragma once
// The dictionary of the installation, assembled from the parts of its
// modules (\ini\tabelas.ini, \ini\find.ini).  It is rebuilt only when
// \ini\Atualizar.txt asks for it, when it is missing or not yet copied
// ("Copiado" of [Geral]), or when an active module's part is not in it; a
// rebuild marks it "Copiado" = 1 and "Conferido" = 0, so the schema check
// that follows compares every column.
#include <functional>

class QString;

// status/detalhe: the splash's lines.
void IncorporarPartesDicionario(const std::function<void(const QString&)>& status,
                                const std::function<void(const QString&)>& detalhe);
