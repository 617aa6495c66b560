#include "foundation/ui/mascara.h"

#include <QLineEdit>
#include <QStringList>

namespace {
// Characters with a meaning in Qt's masks; as literals they are escaped.
const QString especiaisQt = QStringLiteral("AaNnXx90Dd#HhBb><!{}[];\\");

QChar Traduzir(QChar c) {
  switch (c.unicode()) {
    case '0': return QLatin1Char('9');
    case '9': return QLatin1Char('0');
    case 'L': return QLatin1Char('A');
    case 'l': return QLatin1Char('a');
    case 'A': return QLatin1Char('N');
    case 'a': return QLatin1Char('n');
    case 'C': return QLatin1Char('X');
    case 'c': return QLatin1Char('x');
    case '#': return QLatin1Char('#');
    default: return QChar();
  }
}

// The mask and its two optional fields, split at the unescaped ";".
QStringList Partes(const QString& m) {
  QStringList partes{QString()};
  for (qsizetype i = 0; i < m.size(); ++i) {
    if (m[i] == QLatin1Char('\\') && i + 1 < m.size()) {
      partes.last() += m.mid(i, 2);
      ++i;
    } else if (m[i] == QLatin1Char(';')) {
      partes << QString();
    } else {
      partes.last() += m[i];
    }
  }
  return partes;
}
}  // namespace

MascaraEdicao ConverterMascara(const QString& mascara) {
  MascaraEdicao r;
  const QStringList partes = Partes(mascara);
  const QString& m = partes[0];
  if (m.isEmpty()) return r;
  if (partes.size() > 1) r.salvaLiterais = partes[1].trimmed() != QLatin1String("0");
  if (partes.size() > 2 && !partes[2].isEmpty()) r.branco = partes[2][0];
  auto literal = [&r](QChar c) {
    if (especiaisQt.contains(c)) r.qt += QLatin1Char('\\');
    r.qt += c;
    r.literal.push_back(true);
  };
  for (qsizetype i = 0; i < m.size(); ++i) {
    const QChar c = m[i];
    if (c == QLatin1Char('!')) continue;
    if (c == QLatin1Char('<') && i + 1 < m.size() && m[i + 1] == QLatin1Char('>')) {
      r.qt += QLatin1Char('!');
      ++i;
    } else if (c == QLatin1Char('<') || c == QLatin1Char('>')) {
      r.qt += c;
    } else if (c == QLatin1Char('\\') && i + 1 < m.size()) {
      literal(m[++i]);
    } else if (const QChar t = Traduzir(c); !t.isNull()) {
      r.qt += t;
      r.literal.push_back(false);
    } else {
      literal(c);
    }
  }
  r.qt += QLatin1Char(';');
  r.qt += r.branco;
  return r;
}

QString MascaraEdicao::Valor(const QString& mostrado) const {
  QString v;
  bool digitado = false;
  for (size_t i = 0; i < literal.size() && i < size_t(mostrado.size()); ++i) {
    const QChar c = mostrado[qsizetype(i)];
    if (literal[i]) {
      if (salvaLiterais) v += c;
    } else if (c == branco || c == QLatin1Char(' ')) {
      v += QLatin1Char(' ');
    } else {
      v += c;
      digitado = true;
    }
  }
  return digitado ? v : QString();
}

QString MascaraEdicao::ValorDe(const QLineEdit& edit) const {
  return Vazia() ? edit.text() : Valor(edit.displayText());
}
