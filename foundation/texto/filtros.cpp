#include "foundation/texto/filtros.h"

#include <algorithm>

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
  // Composed forms, so "a" + combining acute is treated as "á".
  QString r = texto.normalized(QString::NormalizationForm_C);
  for (QChar& c : r) {
    const auto t = std::find_if(std::begin(Acentos), std::end(Acentos),
                                [c](const Troca& x) { return x.de == c.unicode(); });
    if (t != std::end(Acentos)) c = QChar(t->para);
  }
  return r;
}
