#pragma once
// The keywords of a product (`mercador.PalCha`): comma-separated words, each
// the name of a sub-section (`SubSecMer.SubSecMer`).
#include <QString>
#include <functional>

// The first word (trimmed) for which existe answers false; empty when every
// word is known.  Empty words are skipped.
QString PrimeiraPalavraDesconhecida(const QString& palavras, const std::function<bool(const QString&)>& existe);

// On the database: a sub-section has that name (bound value).
bool SubSecaoExiste(const QString& nome);
