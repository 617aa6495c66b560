#include "foundation/db/parametros_sql.h"

namespace {
bool InicioNome(QChar c) { return c.isLetter() || c == u'_'; }
bool ParteNome(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// Index just past a quoted run that starts at i with quote q; a doubled
// quote stays inside; with barra, a backslash escapes the next character.
qsizetype FimAspas(const QString& s, qsizetype i, QChar q, bool barra) {
  for (++i; i < s.size(); ++i) {
    if (barra && s[i] == u'\\') { ++i; continue; }
    if (s[i] == q) {
      if (i + 1 < s.size() && s[i + 1] == q) { ++i; continue; }
      return i + 1;
    }
  }
  return s.size();
}

qsizetype FimComentarioBloco(const QString& s, qsizetype i) {
  int nivel = 0;
  for (; i + 1 < s.size(); ++i) {
    if (s[i] == u'/' && s[i + 1] == u'*') { ++nivel; ++i; }
    else if (s[i] == u'*' && s[i + 1] == u'/') { ++i; if (--nivel == 0) return i + 1; }
  }
  return s.size();
}

// $tag$ ... $tag$; returns i unchanged when s[i] does not open one.
qsizetype FimDolar(const QString& s, qsizetype i) {
  qsizetype j = i + 1;
  if (j < s.size() && InicioNome(s[j]))
    while (j < s.size() && ParteNome(s[j])) ++j;
  if (j >= s.size() || s[j] != u'$') return i;
  const QString tag = s.mid(i, j - i + 1);
  qsizetype fim = s.indexOf(tag, j + 1);
  return fim < 0 ? s.size() : fim + tag.size();
}
}  // namespace

SqlComParametros TraduzirParametros(const QString& s) {
  SqlComParametros r;
  qsizetype i = 0, copiado = 0;
  auto copiar = [&](qsizetype ate) { r.texto += QStringView(s).mid(copiado, ate - copiado); copiado = ate; };
  while (i < s.size()) {
    const QChar c = s[i];
    const QChar prox = i + 1 < s.size() ? s[i + 1] : QChar();
    if (c == u'\'') {
      bool barra = i > 0 && (s[i - 1] == u'E' || s[i - 1] == u'e') && (i < 2 || !ParteNome(s[i - 2]));
      i = FimAspas(s, i, c, barra);
    } else if (c == u'"') {
      i = FimAspas(s, i, c, false);
    } else if (c == u'-' && prox == u'-') {
      qsizetype f = s.indexOf(u'\n', i);
      i = f < 0 ? s.size() : f;
    } else if (c == u'/' && prox == u'*') {
      i = FimComentarioBloco(s, i);
    } else if (c == u'$' && (i == 0 || !ParteNome(s[i - 1]))) {
      qsizetype f = FimDolar(s, i);
      i = f == i ? i + 1 : f;
    } else if (c == u':' && prox == u':') {
      i += 2;
    } else if (c == u':' && InicioNome(prox)) {
      qsizetype j = i + 1;
      while (j < s.size() && ParteNome(s[j])) ++j;
      const QString nome = s.mid(i + 1, j - i - 1);
      qsizetype n = -1;
      for (qsizetype k = 0; k < r.nomes.size(); ++k)
        if (r.nomes[k].compare(nome, Qt::CaseInsensitive) == 0) n = k;
      if (n < 0) { r.nomes << nome; n = r.nomes.size() - 1; }
      copiar(i);
      r.texto += u'$' + QString::number(n + 1);
      i = copiado = j;
    } else {
      ++i;
    }
  }
  copiar(s.size());
  return r;
}
