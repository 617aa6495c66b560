#include "foundation/texto/filtros.h"

#include <algorithm>
#include <array>

namespace {
bool LetraAscii(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

template <typename Manter>
QString Filtrar(const QString& texto, Manter manter) {
  QString r;
  r.reserve(texto.size());
  for (QChar c : texto)
    if (manter(c)) r += c;
  return r;
}

struct Troca {
  char16_t de;
  char16_t para;
};
constexpr Troca Acentos[] = {
    {u'á', u'a'}, {u'à', u'a'}, {u'ã', u'a'}, {u'â', u'a'}, {u'Á', u'A'}, {u'À', u'A'}, {u'Ã', u'A'},
    {u'Â', u'A'}, {u'ç', u'c'}, {u'Ç', u'C'}, {u'ó', u'o'}, {u'õ', u'o'}, {u'ô', u'o'}, {u'ò', u'o'},
    {u'Ó', u'O'}, {u'Õ', u'O'}, {u'Ô', u'O'}, {u'Ò', u'O'}, {u'è', u'e'}, {u'é', u'e'}, {u'ê', u'e'},
    {u'È', u'E'}, {u'É', u'E'}, {u'Ê', u'E'}, {u'í', u'i'}, {u'Í', u'I'}, {u'ú', u'u'}, {u'Ú', u'U'},
    {u'º', u'o'},
};
}  // namespace

QString SomenteNumeros(const QString& texto) { return Filtrar(texto, DigitoAscii); }

// Declared by the access-key routines (business/chave_acesso.h) and the NF-e
// engine (nfe/model/rotinas_texto.h) alike: defined once here, below both,
// so one program may link the two.
QString ExtrairDigitos(const QString& texto) { return SomenteNumeros(texto); }

QString SomenteLetrasNumeros(const QString& texto) {
  return Filtrar(texto, [](QChar c) { return DigitoAscii(c) || LetraAscii(c); });
}

QString RemoverAcentos(const QString& texto) {
  // Plain ASCII has nothing to change (the common case of files written
  // field by field).
  if (std::all_of(texto.begin(), texto.end(), [](QChar c) { return c.unicode() < 0x80; })) return texto;
  // Every accented letter replaced lies in Latin-1: one table for them all.
  static const std::array<char16_t, 256> trocas = [] {
    std::array<char16_t, 256> t{};
    for (int c = 0; c < 256; ++c) t[c] = char16_t(c);
    for (const Troca& x : Acentos) t[x.de] = x.para;
    return t;
  }();
  // Composed forms, so "a" + combining acute is treated as "á"; below the
  // combining marks (U+0300) every text is already composed.
  const bool composto = std::all_of(texto.begin(), texto.end(), [](QChar c) { return c.unicode() < 0x300; });
  QString r = composto ? texto : texto.normalized(QString::NormalizationForm_C);
  // Written only where a letter changes: a text without one is not copied.
  for (qsizetype i = 0; i < r.size(); ++i)
    if (const char16_t u = r.at(i).unicode(); u < 256 && trocas[u] != u) r[i] = QChar(trocas[u]);
  return r;
}
